/*
 * Resolves a window type to its template through the interface settings.
 */
#include "velto/gui/windows/WindowsPrefabsProvider.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "velto/gui/windows/UserInterfaceConfig.h"

namespace Velto::GUI {

std::optional<Engine::Template> WindowsPrefabsProvider::TryGetResource(Engine::TypeId type) const {
    // The path is looked up by the class name without its namespace, while the error below gives
    // the full name.
    if (const auto path = userInterfaceConfig->TryGetPath(Engine::Unqualified(type.Name()), *resources)) {
        return Engine::Template(*path);
    }
    Engine::Log::Error("Couldn't find prefab of Type: {0}", type.Name());
    return std::nullopt;
}

}  // namespace Velto::GUI
