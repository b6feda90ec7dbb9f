/*
 * Maps scene types to scene names, with one lookup that reports a missing entry as an empty
 * optional and one that throws.
 */
#pragma once

#include "foundation/scenes/SceneType.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace Quarn::Pellando {

/// Which scene under `Scenes/` plays each part.
class SceneManagementConfig {
public:
    std::optional<std::string> TryGetSceneName(SceneType type) const {
        const auto found = sceneMap.find(type);
        return found == sceneMap.end() ? std::nullopt : std::optional(found->second.sceneName);
    }

    // For callers that cannot go on without the scene: a gap in the map throws here, with the type
    // in the message, and no empty name gets through.
    std::string GetSceneName(SceneType type) const {
        if (const auto name = TryGetSceneName(type)) {
            return *name;
        }
        throw std::out_of_range(fmt::format("Couldn't find scene name of type: {0}", Engine::EnumName(type)));
    }

private:
    struct SceneAssetWrapper {
        std::string sceneName;

        ENGINE_FIELDS(SceneAssetWrapper, (), sceneName);
    };

    std::map<SceneType, SceneAssetWrapper> sceneMap;

    ENGINE_FIELDS(SceneManagementConfig, (), sceneMap);
};

}  // namespace Quarn::Pellando
