/*
 * Maps a player's ever-growing level to a position in a finite list, loads the asset named there
 * and steps over those that fail to load. The config read last is cached and shared, so its time
 * is set again whenever it is handed out as the player's level. A separate check finds lists that
 * could not be played.
 */
#include "level/data/LevelSystemConfigSrc.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "profile/progress/LevelProgressData.h"
#include "simulation/levels/LevelConfig.h"

#include <algorithm>

namespace Quarn::Pellando {

// With 10 levels repeating from position 4, the cycle is 6 long: level 9 gives 9, level 10 gives 4
// and level 17 gives 4 + 13 % 6 = 5. A negative level gives 0 if the list has entries.
int LevelSystemConfigSrc::GetLevelAssetIndex(int level) const {
    if (level < LevelsCount()) {
        return std::max(level, 0);
    }
    const int cycleLength = LevelsCount() - lowerBorderCycleLevel;
    if (cycleLength <= 0) {
        throw std::logic_error("The level list has nothing to repeat");
    }
    return lowerBorderCycleLevel + (level - lowerBorderCycleLevel) % cycleLength;
}

const LevelSystemConfigSrc::LevelAsset& LevelSystemConfigSrc::GetLevelAsset(int level) const {
    return levelCycle.at(static_cast<std::size_t>(GetLevelAssetIndex(level)));
}

std::shared_ptr<LevelConfig> LevelSystemConfigSrc::LoadLevelConfig(const LevelAsset& asset,
                                                                   Engine::Resources& content) const {
    const std::string resource = fmt::format("{0}/{1}{2}", path, prefix, asset.index);
    if (resource == lastRead) {
        return lastConfig;
    }
    try {
        if (!content.Exists(resource)) {
            return nullptr;
        }
        // The name is stored after the read succeeds, so a read that throws leaves the earlier
        // pair of name and config matching.
        lastConfig = content.Read<std::shared_ptr<LevelConfig>>(resource);
        lastRead = resource;
        return lastConfig;
    } catch (const std::exception& error) {
        Engine::Log::Warning("The level {} cannot be read: {}", resource, error.what());
        return nullptr;
    }
}

std::shared_ptr<LevelConfig> LevelSystemConfigSrc::GetAvailableLevelConfig(LevelProgressData& levelProgressData,
                                                                           Engine::Resources& content) const {
    const int currentLevel = levelProgressData.currentLevel;
    for (int skipped = 0; skipped < LevelsCount(); ++skipped) {
        const LevelAsset& asset = GetLevelAsset(currentLevel + skipped);
        if (std::shared_ptr<LevelConfig> config = LoadLevelConfig(asset, content)) {
            // Raised only once a level has loaded, so the throw below leaves the player's level as
            // it was.
            for (int i = 0; i < skipped; ++i) {
                levelProgressData.IncreaseLevel();
            }
            // Two positions may name the same asset with different times, so the cached object
            // needs the time of this position.
            config->SetTime(asset.time);
            return config;
        }
    }
    throw std::runtime_error("No level of the level list can be loaded");
}

std::optional<std::string> LevelSystemConfigSrc::FindFault(Engine::Resources& content) const {
    // Has to come first: it also rejects an empty list and keeps the iterator arithmetic below
    // within range.
    if (lowerBorderCycleLevel < 0 || lowerBorderCycleLevel >= LevelsCount()) {
        return fmt::format("a list of {} levels cannot repeat from position {}", LevelsCount(), lowerBorderCycleLevel);
    }
    // Such a level opens on its end.
    const auto untimed = std::ranges::find_if(levelCycle, [](const LevelAsset& asset) { return asset.time <= 0; });
    if (untimed != levelCycle.end()) {
        return fmt::format("the level at position {} has {} s to play", untimed - levelCycle.begin(), untimed->time);
    }
    // Every player ends up in the repeating part, so that is where a level has to load.
    const auto loads = [&](const LevelAsset& asset) { return LoadLevelConfig(asset, content) != nullptr; };
    if (std::none_of(levelCycle.begin() + lowerBorderCycleLevel, levelCycle.end(), loads)) {
        return "none of the levels that repeat can be loaded";
    }
    return std::nullopt;
}

}  // namespace Quarn::Pellando
