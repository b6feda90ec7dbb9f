#pragma once

#include "velto/backend/configs/ConfigSrc.h"

namespace Quarn::Pellando {

struct LevelConfig;
class LevelProgressData;

/// The levels in play order. After the last, the list repeats from `lowerBorderCycleLevel` for ever.
struct LevelSystemConfigSrc : Velto::Backend::ConfigSrcOf<LevelSystemConfigSrc> {
    struct LevelAsset {
        int index = 0;  // the number in the asset's name
        int time = 0;   // seconds

        ENGINE_FIELDS(LevelAsset, (), index, time);
    };

    int LevelsCount() const { return static_cast<int>(levelCycle.size()); }

    /// The position in the list that a player's level, counted from 0, is played from.
    int GetLevelAssetIndex(int level) const;
    const LevelAsset& GetLevelAsset(int level) const;
    int GetCurrentLevelIndex(int currentLevel) const { return GetLevelAsset(currentLevel).index; }

    /// Null when this build has no such level, or cannot read it. The level read last is kept, so that everyone who
    /// asks for the player's level shares one object, while the others leave the heap once played.
    std::shared_ptr<LevelConfig> LoadLevelConfig(const LevelAsset& asset, Engine::Resources& content) const;

    /// The player's level, with the list's time. Levels that do not load are skipped by raising the player's
    /// level, which is not committed here. Throws, and raises nothing, when a whole round has none that loads.
    std::shared_ptr<LevelConfig> GetAvailableLevelConfig(LevelProgressData& levelProgressData,
                                                         Engine::Resources& content) const;

    std::optional<std::string> FindFault(Engine::Resources& content) const override;

    std::string path;    // the resource folder of the levels
    std::string prefix;  // what a level's name has before its index
    int lowerBorderCycleLevel = 0;
    std::vector<LevelAsset> levelCycle;

    ENGINE_FIELDS(LevelSystemConfigSrc, (), path, prefix, lowerBorderCycleLevel, levelCycle);

private:
    mutable std::string lastRead;
    mutable std::shared_ptr<LevelConfig> lastConfig;
};

}  // namespace Quarn::Pellando
