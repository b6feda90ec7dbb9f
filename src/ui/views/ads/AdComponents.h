#pragma once

#include "device/ads/showing/IAdsShower.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

struct RewardAdResult;
class RewardedAdUnit;
class TimerCounter;

/// Asks for an ad at a placement when a template's button says so.
class AdComponent : public Engine::Component {
public:
    virtual AdType GetAdType() const = 0;
    virtual void Show() { TryShow(); }

    AdPlacement Placement() const { return placement; }
    void SetPlacement(AdPlacement value) { placement = value; }

protected:
    bool TryShow() { return adsShower->TryShow(GetAdType(), placement); }

private:
    Engine::Injected<IAdsShower> adsShower;
    AdPlacement placement = AdPlacement::None;

    ENGINE_FIELDS(AdComponent, (Engine::Component), placement, Show);
};

/// Asks for an interstitial, which may or may not come.
/// No template places it; a button that offers an interstitial in place of a rewarded ad would carry it.
class InterstitialAdComponent : public AdComponent {
public:
    AdType GetAdType() const override { return AdType::Interstitial; }

    ENGINE_FIELDS(InterstitialAdComponent, (AdComponent));
};

/// A button for a rewarded ad. If none is ready it keeps asking for a while, and then apologises.
class RewardedAdComponent : public AdComponent {
public:
    AdType GetAdType() const override { return AdType::Rewarded; }
    void Show() override;

    /// For a view that this button started; each follows the template's operation of the same name.
    Engine::Event<> OnRewardReceived;
    Engine::Event<> OnRewardDeclined;

private:
    static constexpr float WaitSeconds = 15;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetWaiting(bool on);
    void SetInteractable(bool on);
    void OnTick();
    void AwaitResult();
    void OnRewardResult(RewardAdResult result);

    /// While a button waits the others do nothing. Any button that is destroyed clears it, even while another waits.
    inline static bool isLoading = false;

    bool isCounting = false;  // this button's own wait

    Engine::Injected<RewardedAdUnit> rewardedAdUnit;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Handle<TimerCounter> timerCounter;
    Engine::Handle<Engine::Button> targetButton;
    Engine::Operation onRewardReceived;
    Engine::Operation onRewardDeclined;
    Engine::Operation onStartCount;
    Engine::Operation onEndCount;
    Engine::Subscription awaitedResult;

    ENGINE_FIELDS(RewardedAdComponent, (AdComponent), timerCounter, targetButton, onRewardReceived, onRewardDeclined,
                  onStartCount, onEndCount);
};

}  // namespace Quarn::Pellando
