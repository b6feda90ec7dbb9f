#include "device/ads/AdsConfig.h"
#include "device/ads/showing/AdsAvailabilityChecker.h"
#include "meta/rewards/GameRewardsToAnimateAtMenu.h"
#include "meta/rewards/RewardApplier.h"
#include "profile/local/AdsLocalData.h"
#include "ui/views/ads/AdComponents.h"

namespace Quarn::Pellando {

/// Counts and pays the views of a rewarded button, and withdraws the offer at its placement's limit.
class RewardedPlacementToggler : public Engine::Component {
    void Awake() override {
        if (paysViews) {
            Keep(rewardedAdComponent->OnRewardReceived.Subscribe(this, &RewardedPlacementToggler::ReceiveRewards));
        }
    }

    void OnEnable() override { UpdateAdAvailability(); }

    void ReceiveRewards() {
        const AdPlacement placement = rewardedAdComponent->Placement();
        adsLocalData->OnUserGetReward(placement);
        if (const RewardedPlacementConfig* config = adsConfig->TryGetPlacementConfig(placement)) {
            rewardApplier->Apply(config->rewardData, "ad");
            rewardsToAnimate->Clear();  // or it would fly in, a second time, at some later return to the menu
        }
        UpdateAdAvailability();
    }

    void UpdateAdAvailability() {
        const bool isAvailable = adsAvailabilityChecker->IsAvailable(rewardedAdComponent->Placement());
        (isAvailable ? onEnableEvent : onDisableEvent)();
    }

    void HideOffer() { SetActive(false); }

    Engine::Injected<AdsConfig> adsConfig;
    Engine::Injected<AdsLocalData> adsLocalData;
    Engine::Injected<RewardApplier> rewardApplier;
    Engine::Injected<GameRewardsToAnimateAtMenu> rewardsToAnimate;
    Engine::Injected<AdsAvailabilityChecker> adsAvailabilityChecker;
    Engine::Handle<RewardedAdComponent> rewardedAdComponent;
    Engine::Operation onEnableEvent;
    Engine::Operation onDisableEvent;
    bool paysViews = true;  // off where the window counts the view itself

    ENGINE_FIELDS(RewardedPlacementToggler, (Engine::Component), rewardedAdComponent, onEnableEvent, onDisableEvent,
                  paysViews, UpdateAdAvailability, HideOffer);
};

ENGINE_COMPONENT(RewardedPlacementToggler);

}  // namespace Quarn::Pellando
