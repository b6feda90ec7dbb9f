/*
 * Passes a request for an ad through up to three layers. The delegator first checks whether
 * interstitials are allowed at all, then asks the chosen policy, and reports the outcome to its
 * listeners. The first-impression policy adds a check on the player's progress for interstitials
 * and leaves the rest to the regular shower, which finds the unit and shows it if it is ready. A
 * refusal in any layer comes back as false.
 */
#include "device/ads/showing/AdsShowers.h"

#include "device/ads/AdsConfig.h"
#include "device/ads/showing/AdsAvailabilityChecker.h"
#include "device/ads/units/IAdUnit.h"
#include "engine/core/Log.h"
#include "foundation/configs/AdsConfigSrc.h"
#include "foundation/configs/ConfigsRepository.h"
#include "profile/progress/LevelProgressData.h"
#include "profile/progress/TutorialProgressData.h"

namespace Quarn::Pellando {

bool RegularAdsShower::TryShow(AdType type, AdPlacement placement) {
    const auto& names = AdsConfig::AdPlacementMap();
    // The lookup by at() would throw for a placement without a name, so contains() is asked first
    // and the answer is simply false.
    return names.contains(placement) && TryShow(type, names.at(placement));
}

bool RegularAdsShower::TryShow(AdType type, const std::string& placementName) {
    IAdUnit* unit = adUnitContainer->TryGetAdUnit(type);
    if (!unit) {
        Engine::Log::Warning("<b>Couldn't load <color=red>{0}</color>: {1}</b>", Engine::EnumName(type), placementName);
        return false;
    }
    if (!unit->IsReady()) {
        Engine::Log::Info("<b>Ad Unit is not ready! <color=yellow>{0}</color></b>", Engine::EnumName(type));
        return false;
    }
    unit->Show(placementName);
    return true;
}

bool FirstImpressionAdsShower::TryShow(AdType type, AdPlacement placement) {
    switch (type) {
        case AdType::None: Engine::Log::Error("Trying to show AdType.None!"); return false;
        case AdType::Banner:
        case AdType::Rewarded: return regularAdsShower.TryShow(type, placement);
        case AdType::Interstitial: return !IsPlayerNew() && regularAdsShower.TryShow(type, placement);
    }
    // Reached only by a value outside the enum's four names, such as 3, since each named case
    // returns.
    throw std::out_of_range("adType");
}

bool FirstImpressionAdsShower::IsPlayerNew() const {
    // One unmet condition is enough to count as new. With both tutorials completed and a threshold
    // of 5, a player on level 4 still gets no interstitials, and one on level 5 does.
    return !tutorialProgressData->IsCompleted(TutorialTypes::GameplayBasics) ||
           !tutorialProgressData->IsCompleted(TutorialTypes::Star_Use) ||
           levelProgressData->currentLevel < configsRepository->Pull<AdsConfigSrc>()->interstitialFirstImpressionLevel;
}

bool AdsShowerDelegator::TryShow(AdType type, AdPlacement placement) {
    const bool isAllowed = type != AdType::Interstitial || adsAvailabilityChecker->InterstitialsAvailable();
    // The policy is asked only if the type is allowed and a policy has been set; without one every
    // request ends in false. The event below is raised in either case, so listeners also hear of
    // refusals.
    const bool result = isAllowed && receiver && receiver->TryShow(type, placement);
    OnTryShow.Invoke(result, type, placement);
    return result;
}

}  // namespace Quarn::Pellando
