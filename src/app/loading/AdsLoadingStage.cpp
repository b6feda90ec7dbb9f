/*
 * Prepares advertising in a fixed order: the shower is chosen, the service is configured and
 * started, and its Initialized event then sets up the ad units. Load ends once the service reports
 * that it is initialized.
 */
#include "device/ads/showing/AdsShowers.h"
#include "device/ads/units/AdUnits.h"
#include "profile/commit/UserServerProfileData.h"
#include "velto/common/loading/LoadingStage.h"

namespace Quarn::Pellando {

/// Chooses how ads are shown to this player, starts the ad service and then the units.
class AdsLoadingStage : public Velto::Common::LoadingStage {
public:
    Engine::Routine Load() override {
        adsShowerDelegator->SetDelegateReceiver(ChooseShower());

        // The subscription comes before Initialize, so an event raised during that call is not
        // missed. As a local of the coroutine, it is kept through the wait below.
        const Engine::Subscription started = ads->Initialized.Subscribe(this, &AdsLoadingStage::OnSdkInitialized);
        ads->SetSdkKey(sdkKey);
        ads->SetUserId(userServerProfileData->UserID());
        ads->Initialize();
        co_await Engine::Until([this] { return ads->IsInitialized(); });
    }

private:
    std::unique_ptr<IAdsShower> ChooseShower() const {
        // The first-impression shower is created first because it is the one that can tell whether
        // the player is new. For other players it is destroyed on leaving the if, and a regular
        // one takes its place.
        if (auto careful = firstImpressionAdsShowerFactory->Create(); careful->IsPlayerNew()) {
            return careful;
        }
        return regularAdsShowerFactory->Create();
    }

    void OnSdkInitialized() {
        ads->SetHasUserConsent(true);  // nobody gets this far without the consent screen
        Register(AdType::Interstitial, *interstitialAdUnit);
        Register(AdType::Rewarded, *rewardedAdUnit);
    }

    void Register(AdType type, IAdUnit& unit) {
        // The unit is initialized before it enters the container, so whoever finds it there gets a
        // prepared one.
        unit.Initialize();
        adUnitContainer->Set(type, unit);
    }

    Engine::Injected<Engine::IAds> ads;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<AdUnitContainer> adUnitContainer;
    Engine::Injected<AdsShowerDelegator> adsShowerDelegator;
    Engine::Injected<FirstImpressionAdsShower::Factory> firstImpressionAdsShowerFactory;
    Engine::Injected<RegularAdsShower::Factory> regularAdsShowerFactory;
    Engine::Injected<InterstitialAdUnit> interstitialAdUnit;
    Engine::Injected<RewardedAdUnit> rewardedAdUnit;
    std::string sdkKey;

    ENGINE_FIELDS(AdsLoadingStage, (), sdkKey);
};

ENGINE_REGISTER(Velto::Common::LoadingStage, AdsLoadingStage);

}  // namespace Quarn::Pellando
