#pragma once

#include "engine/scene/Template.h"

namespace Velto::GUI {

class UserInterfaceConfig;
class WindowBase;

/// Finds the template of each class derived from `Base`.
template <class Base>
class IResourcesProvider {
public:
    virtual ~IResourcesProvider() = default;

    template <std::derived_from<Base> T>
    std::optional<Engine::Template> TryGetResource() const {
        return TryGetResource(Engine::TypeId::Of<T>());
    }

    virtual std::optional<Engine::Template> TryGetResource(Engine::TypeId type) const = 0;
};

/// Finds window templates by the paths of the interface's settings.
class WindowsPrefabsProvider : public IResourcesProvider<WindowBase> {
public:
    std::optional<Engine::Template> TryGetResource(Engine::TypeId type) const override;

private:
    Engine::Injected<UserInterfaceConfig> userInterfaceConfig;
    Engine::Injected<Engine::Resources> resources;
};

}  // namespace Velto::GUI
