#pragma once

#include "device/ads/AdType.h"
#include "foundation/ads/AdPlacement.h"
#include "foundation/economy/RewardData.h"

#include <map>
#include <string>

namespace Quarn::Pellando {

/// What the ad service calls one of the game's units.
struct AdUnitConfig {
    const std::string& AdUnitId() const { return unitIdAndroid; }

    // The ids for each store, live and for testing; this build asks for the live Android one only.
    std::string unitIdIos;
    std::string unitIdAndroid;
    std::string testUnitIdIos;
    std::string testUnitIdAndroid;

    ENGINE_FIELDS(AdUnitConfig, (), unitIdIos, unitIdAndroid, testUnitIdIos, testUnitIdAndroid);
};

/// How often a placement offers a rewarded ad, and what a completed view grants.
struct RewardedPlacementConfig {
    int period = 0;         // seconds
    int maxCount = 0;       // views in one period
    RewardData rewardData;  // empty where the window hands out the reward itself

    ENGINE_FIELDS(RewardedPlacementConfig, (), period, maxCount, rewardData);
};

/// The ad units and the rewarded placements. When interstitials may show is remote: see `AdsConfigSrc`.
struct AdsConfig {
    /// The names that the ad service and the analytics know. `None` has none.
    static const std::map<AdPlacement, std::string>& AdPlacementMap();

    const AdUnitConfig* TryGetAdUnitConfig(AdType type) const;
    const RewardedPlacementConfig* TryGetPlacementConfig(AdPlacement placement) const;

    std::map<AdType, AdUnitConfig> adUnitConfigs;
    std::map<AdPlacement, RewardedPlacementConfig> rewardedPlacementConfigs;

    ENGINE_FIELDS(AdsConfig, (), adUnitConfigs, rewardedPlacementConfigs);
};

}  // namespace Quarn::Pellando
