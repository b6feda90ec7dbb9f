#pragma once

#include "engine/core/Describe.h"

#include <string>
#include <vector>

namespace Velto::Common {

/// Scenes that the levels take in turn.
/// The game does not use it, as all its levels play in one scene; a scene for each level would be chosen with it.
struct LevelSceneCycleConfig {
    std::vector<std::string> levels;

    /// Throws if there are none.
    const std::string& GetLevelSceneName(std::size_t index) const {
        return levels.at(levels.empty() ? 0 : index % levels.size());
    }

    ENGINE_FIELDS(LevelSceneCycleConfig, (), levels);
};

}  // namespace Velto::Common
