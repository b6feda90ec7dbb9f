#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace Engine {

/// A component of a scene that says what the scene's scope holds. Installers run in their order in the
/// scene, before any other component is injected; their own dependencies come from the scopes above.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;

    ENGINE_FIELDS(Installer, (Component));
};

template <class T>
std::shared_ptr<T> Share(T& component) {
    return std::static_pointer_cast<T>(component.shared_from_this());
}

/// Binds a component that exists, under the type it is given as.
template <class T>
Binder<T> BindComponent(Container& container, T& component, BindingId id = {}) {
    return container.BindInstance(Share(component), std::move(id));
}

/// Binds a component that is made, on an object of its own in the scope's scene, when first asked for.
template <class T>
Binder<T> BindNewComponent(Container& container) {
    return container.BindMethod<T>([](Container& scope) {
        return Share(scope.Resolve<Scene>().Root().CreateChild(std::string(ShortTypeName<T>())).AddComponent<T>());
    });
}

}  // namespace Engine
