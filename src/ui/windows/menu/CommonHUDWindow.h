/*
 * A window that lends out its icons and opens the bank, the settings and the star window. Callers
 * get references to the icons' transforms, while the offer buttons stay private and follow a
 * signal for as long as the window is shown.
 */
#pragma once

#include "engine/scene/Template.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class PurchaseProgressData;
struct MoveToAnimationConfig;

/// The counters along the top of the menu, where every reward lands, and the buttons of the offers.
class CommonHUDWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;
    void Close() override;

    void ShowBankWindow();
    void ShowSettingsWindow();
    void ShowEarnStarsWindow();

    // This and the next three dereference their handles unchecked, so the template has to fill all
    // four.
    Engine::RectTransform& StarIcon() const { return *starIcon; }
    Engine::RectTransform& CoinIcon() const { return *coinIcon; }
    Engine::RectTransform& HeartIcon() const { return *heartIcon; }
    Engine::RectTransform& StarsView() const { return *starsView; }

private:
    std::shared_ptr<Velto::GUI::IWindowAnimator> GetWindowAnimator() override;
    void UpdateOfferButtons();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<PurchaseProgressData> purchaseProgressData;
    // Handed to the animator that GetWindowAnimator builds anew on each call.
    Engine::Injected<MoveToAnimationConfig> animationConfig;
    Engine::Handle<Engine::RectTransform> starIcon;
    Engine::Handle<Engine::RectTransform> coinIcon;
    Engine::Handle<Engine::RectTransform> heartIcon;
    Engine::Handle<Engine::RectTransform> starsView;
    Engine::Template offerButton;
    // Every update discards its children, so nothing but offer buttons should be placed under it.
    Engine::Handle<Engine::Object> offersContainer;
    // Set in Show and reset in Close.
    Engine::Subscription offerChanges;

    ENGINE_FIELDS(CommonHUDWindow, (Velto::GUI::WindowBase), starIcon, coinIcon, heartIcon, starsView, offerButton,
                  offersContainer, ShowBankWindow, ShowSettingsWindow, ShowEarnStarsWindow);
};

}  // namespace Quarn::Pellando
