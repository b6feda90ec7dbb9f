/*
 * Finds a booster's settings by key; the returned pointer leads into boosterConfigs itself.
 */
#include "simulation/automerge/BoostersConfig.h"

#include "simulation/automerge/HelperConfigLookup.h"

namespace Quarn::Pellando {

const BoosterConfig* BoostersConfig::TryGet(GameHelper booster) const {
    return TryGetHelperConfig(boosterConfigs, booster);
}

}  // namespace Quarn::Pellando
