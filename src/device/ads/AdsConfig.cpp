/*
 * Holds the fixed names of the ad placements and looks up the configured units and rewarded
 * placements. A lookup that finds nothing gives null, which callers must check for.
 */
#include "device/ads/AdsConfig.h"

namespace Quarn::Pellando {

const std::map<AdPlacement, std::string>& AdsConfig::AdPlacementMap() {
    // Built on the first call and shared from then on. A placement left out of this map has no
    // name, and RegularAdsShower then refuses to show an ad for it.
    static const std::map<AdPlacement, std::string> names{
        {AdPlacement::LevelExtensionTime, "addtime"}, {AdPlacement::GetMoney, "getmoney"},
        {AdPlacement::GetLivesMeta, "getlives_menu"}, {AdPlacement::GetLivesCore, "getlives_level"},
        {AdPlacement::LevelLose, "level_lose"},       {AdPlacement::LevelWin, "level_win"},
        {AdPlacement::LevelRestart, "level_restart"}, {AdPlacement::LevelMenu, "level_menu"},
        {AdPlacement::Inactivity, "inactivity"},
    };
    return names;
}

const AdUnitConfig* AdsConfig::TryGetAdUnitConfig(AdType type) const {
    const auto found = adUnitConfigs.find(type);
    // The pointer leads into the map itself, so it holds only as long as that entry does.
    return found == adUnitConfigs.end() ? nullptr : &found->second;
}

const RewardedPlacementConfig* AdsConfig::TryGetPlacementConfig(AdPlacement placement) const {
    const auto found = rewardedPlacementConfigs.find(placement);
    return found == rewardedPlacementConfigs.end() ? nullptr : &found->second;
}

}  // namespace Quarn::Pellando
