#pragma once

#include "engine/scene/Template.h"
#include "ui/windows/flying/GameRewardsAtMenuAnimator.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class ScrollView;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

class AnalyticsLocalData;
class BankAdItem;
class BankNoAdsItem;
class EconomyFiles;
class PurchaseProgressData;
class ServiceConnectionInfo;

/// The shop for real money. It opens with a short shelf, which leads on to the full one. While the backend cannot be
/// reached it only says so and closes, unless its opener tells it not to mind.
class BankWindow : public Velto::GUI::WindowBase {
public:
    void Initialize() override;
    void Show() override;
    /// Call it right after opening.
    void IgnoreServiceConnectionInfo();
    /// For an opener that has made way: the action runs as the bank closes, whatever it has shown meanwhile.
    void WhenClosed(std::function<void()> action) { Keep(OnClose.Subscribe(std::move(action))); }
    void ShowMoreOffers();
    void ShowGainLivesWindowOnClose();
    /// Where bought coins fly to.
    Engine::RectTransform& CoinIcon() const { return *coinIcon; }

private:
    void OnEnable() override;
    void OnDisable() override { rewardsAnimator.reset(); }
    void Start() override { UpdateOffers(); }
    void UpdateOffers();
    void ShowNoConnectionNotice();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<EconomyFiles> economyFiles;
    Engine::Injected<PurchaseProgressData> purchaseProgressData;
    Engine::Injected<AnalyticsLocalData> analyticsLocalData;
    Engine::Injected<ServiceConnectionInfo> serviceConnectionInfo;
    Engine::Injected<Engine::TemplateFactory<BankAdItem>> bankAdItemFactory;
    Engine::Injected<Engine::TemplateFactory<BankNoAdsItem>> bankNoAdsItemFactory;
    Engine::Injected<GameRewardsAtMenuAnimator::Factory> rewardsAnimatorFactory;

    Engine::Handle<Engine::ScrollView> shelf;
    Engine::Handle<Engine::RectTransform> coinIcon;
    Engine::Template moreOffersButton;

    std::unique_ptr<GameRewardsAtMenuAnimator> rewardsAnimator;
    bool isFullOpen = false;
    Engine::Subscription refusal;  // set while the window is unusable for lack of a connection

    ENGINE_FIELDS(BankWindow, (Velto::GUI::WindowBase), shelf, coinIcon, moreOffersButton);
};

}  // namespace Quarn::Pellando
