#pragma once

#include "engine/core/Math.h"
#include "simulation/automerge/AutoMergeConfig.h"

#include <string>

namespace Quarn::Pellando {

/// The victory streak, and the shaker that merges pairs as its bonus. Times are seconds.
struct StreakVictoryConfig {
    std::string shakerPrefab;  // resource path
    Engine::Vec3 spawnPosition{0};
    int maxMergePair = 3;
    int unlockOnCompleteLevel = 3;
    float firstMoveDuration = 0.8f;  // of a unit's flight to the shaker
    float shakerDelay = 4.5f;        // between a pair vanishing and its merged unit coming out
    AutoMergeConfig autoMergeConfig;

    // Not part of the asset.
    int mergePairCount = 0;                    // kept up to date by StreakVictorySaver
    Engine::Vec3 mergeObjectFirstPosition{0};  // the shaker's mouth, recorded by the shaker
    float delayBeforeMerging = 0.5f;           // between two pairs

    ENGINE_FIELDS(StreakVictoryConfig, (), shakerPrefab, spawnPosition, maxMergePair, unlockOnCompleteLevel,
                  firstMoveDuration, shakerDelay, autoMergeConfig);
};

}  // namespace Quarn::Pellando
