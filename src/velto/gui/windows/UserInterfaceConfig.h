#pragma once

#include "engine/core/Describe.h"
#include "engine/motion/Ease.h"

#include <map>
#include <string>

namespace Engine {
class Resources;
}

namespace Velto::GUI {

/// Where the window templates are, and how windows fade in and out.
class UserInterfaceConfig {
public:
    float FadeDuration() const { return fadeDuration; }
    float StartShowScale() const { return startShowScale; }
    float TargetHideScale() const { return targetHideScale; }
    Engine::Ease FadeEase() const { return fadeEase; }
    const std::string& PrefabsPath() const { return prefabsPath; }

    /// The listed path of a window class, or else its name in the windows folder. Nothing if `content` has no
    /// template there.
    std::optional<std::string> TryGetPath(std::string_view className, const Engine::Resources& content) const;

private:
    float fadeDuration = 0.125f;  // seconds
    float startShowScale = 0.5f;
    float targetHideScale = 0.5f;
    Engine::Ease fadeEase = Engine::Ease::OutCubic;
    std::string prefabsPath = "Prefabs/UI/Windows";
    std::map<std::string, std::string, std::less<>> windowPaths;

    ENGINE_FIELDS(UserInterfaceConfig, (), fadeDuration, startShowScale, targetHideScale, fadeEase, prefabsPath,
                  windowPaths);
};

}  // namespace Velto::GUI
