#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/economy/RewardData.h"
#include "simulation/levels/SpawnConfigurator.h"

#include <memory>
#include <queue>

namespace Quarn::Pellando {

/// How far apart the units of one batch appear.
struct LevelSpawnConfig {
    Engine::Vec2 distance{0.0f};  // least and greatest

    ENGINE_FIELDS(LevelSpawnConfig, (), distance);
};

/// One level as the designers store it.
struct LevelConfig {
    float time = 0;           // seconds; the level list overrides it when the level is chosen
    std::string description;  // a note for designers
    LevelSpawnConfig levelSpawnConfig;
    std::unique_ptr<SpawnConfigurator> spawnConfigurator;
    AssetReference finalUnitAssetReference;
    std::vector<AssetReference> preFinalUnitAssetReferences;  // nearest to the final unit first
    RewardData rewardData;                                    // carried along; a win pays by `LevelSettingsConfig`

    int Time() const { return static_cast<int>(time); }
    void SetTime(int seconds) { time = static_cast<float>(seconds); }

    /// The pre-final models by depth below the final unit: one, then up to two, up to four and so on.
    std::vector<std::queue<AssetReference>> PreFinalUnitsPool() const;

    ENGINE_FIELDS(LevelConfig, (), time, description, levelSpawnConfig, spawnConfigurator, finalUnitAssetReference,
                  preFinalUnitAssetReferences, rewardData);
};

/// A list of levels whose tail repeats for ever. Obsolete: the game plays the remote level list.
struct LevelCycleConfig {
    std::vector<LevelConfig> levels;
    int lowerBorderCycleLevel = 0;

    int LevelsCount() const { return static_cast<int>(levels.size()); }

    /// Throws std::out_of_range when the index is negative or no level is left to repeat.
    const LevelConfig& GetLevel(int index) const;

    ENGINE_FIELDS(LevelCycleConfig, (), levels, lowerBorderCycleLevel);
};

}  // namespace Quarn::Pellando
