#pragma once

#include "ui/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

struct MoveToAnimationConfig;

/// The counters along the top of the menu, where every reward lands, and the buttons of the offers.
class CommonHUDWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;

    void ShowEarnStarsWindow();

    Engine::RectTransform& StarIcon() const { return *starIcon; }
    Engine::RectTransform& CoinIcon() const { return *coinIcon; }
    Engine::RectTransform& HeartIcon() const { return *heartIcon; }
    Engine::RectTransform& StarsView() const { return *starsView; }

private:
    std::shared_ptr<Velto::GUI::IWindowAnimator> GetWindowAnimator() override;

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<MoveToAnimationConfig> animationConfig;
    Engine::Handle<Engine::RectTransform> starIcon;
    Engine::Handle<Engine::RectTransform> coinIcon;
    Engine::Handle<Engine::RectTransform> heartIcon;
    Engine::Handle<Engine::RectTransform> starsView;

    ENGINE_FIELDS(CommonHUDWindow, (Velto::GUI::WindowBase), starIcon, coinIcon, heartIcon, starsView,
                  ShowEarnStarsWindow);
};

}  // namespace Quarn::Pellando
