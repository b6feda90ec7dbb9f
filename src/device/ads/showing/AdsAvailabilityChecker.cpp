/*
 * Answers whether an ad may be shown, from three sources: the unit's own readiness, the view
 * limits of a rewarded placement, and the remote switch together with the player's purchase. The
 * checks are separate, so a caller combines those that matter to its ad type.
 */
#include "device/ads/showing/AdsAvailabilityChecker.h"

#include "device/ads/AdsConfig.h"
#include "device/ads/units/IAdUnit.h"
#include "foundation/configs/AdsConfigSrc.h"
#include "foundation/configs/ConfigsRepository.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/local/AdsLocalData.h"
#include "profile/progress/PurchaseProgressData.h"

#include <nlohmann/json.hpp>

namespace Quarn::Pellando {

bool AdsAvailabilityChecker::IsReady(AdType type) const {
    const IAdUnit* unit = adUnitContainer->TryGetAdUnit(type);
    return unit && unit->IsReady();
}

bool AdsAvailabilityChecker::IsAvailable(AdPlacement placement) {
    const RewardedPlacementConfig* config = adsConfig->TryGetPlacementConfig(placement);
    // A placement without a config is never available, and no local data is created for it.
    return config && adsLocalData->GetOrCreateData(placement).CanShow(config->period, config->maxCount);
}

bool AdsAvailabilityChecker::InterstitialsAvailable() const {
    return configsRepository->Pull<AdsConfigSrc>()->interstitialsEnabled && !NoAds();
}

bool AdsAvailabilityChecker::NoAds() const {
    // Looks in the profile's progress document itself, so a purchase counts once it is written
    // there. No section, no field, or a value other than the boolean true, such as the number 1,
    // all mean that ads stay on.
    const Engine::Json* purchases = userServerProfileData->Progress().Find("PurchaseProgressData");
    if (!purchases) {
        return false;
    }
    const auto flag = purchases->find(PurchaseProgressData::NoAdsField);
    return flag != purchases->end() && *flag == true;
}

}  // namespace Quarn::Pellando
