#pragma once

#include "foundation/economy/GameHelper.h"
#include "simulation/automerge/AutoMergeConfig.h"

#include <map>

namespace Quarn::Pellando {

struct BoosterConfig {
    float cooldownInSeconds = 0;  // how long the booster acts, and how long its button rests

    ENGINE_FIELDS(BoosterConfig, (), cooldownInSeconds);
};

/// The boosters used during a level.
struct BoostersConfig {
    std::map<GameHelper, BoosterConfig> boosterConfigs;
    float goingUpDuration = 0;  // seconds for which an auto-merged pair rises before it meets
    AutoMergeConfig autoMergeConfig;

    /// Warns and gives null for a helper that is not listed.
    const BoosterConfig* TryGet(GameHelper booster) const;

    ENGINE_FIELDS(BoostersConfig, (), boosterConfigs, goingUpDuration, autoMergeConfig);
};

}  // namespace Quarn::Pellando
