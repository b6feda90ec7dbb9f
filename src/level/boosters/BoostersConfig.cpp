/*
 * Leaves the search for a booster's config to the shared lookup and passes on its result.
 */
#include "level/boosters/BoostersConfig.h"

#include "level/boosters/HelperConfigLookup.h"

namespace Quarn::Pellando {

const BoosterConfig* BoostersConfig::TryGet(GameHelper booster) const {
    return TryGetHelperConfig(boosterConfigs, booster);
}

}  // namespace Quarn::Pellando
