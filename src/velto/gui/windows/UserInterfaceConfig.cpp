/*
 * Turns a window's class name into a template path that exists.
 */
#include "velto/gui/windows/UserInterfaceConfig.h"

#include "engine/scene/Resources.h"

namespace Velto::GUI {

std::optional<std::string> UserInterfaceConfig::TryGetPath(std::string_view className,
                                                           const Engine::Resources& content) const {
    const auto listed = windowPaths.find(className);
    // By default "BriefingWindow" gives "Prefabs/UI/Windows/BriefingWindow"; a listed path that is
    // missing gets no such second try.
    const std::string path = listed != windowPaths.end() ? listed->second : prefabsPath + "/" + std::string(className);
    return content.Exists(path) ? std::optional(path) : std::nullopt;
}

}  // namespace Velto::GUI
