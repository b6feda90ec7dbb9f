#pragma once

#include "engine/ecs/World.h"
#include "engine/inject/Container.h"

namespace Quarn::Pellando {

namespace ContainerExt {

/// Binds a system of the simulation world in a scene's scope. The first such scene adds the system to the world;
/// later ones find it there and give it their own services.
template <class TSystem>
void BindSystem(Engine::Container& container, Engine::UpdateGroup group = Engine::UpdateGroup::Simulation) {
    const auto adopt = [group](Engine::Container& scope) {
        auto& world = scope.Resolve<Engine::World>();
        TSystem* existing = world.TryGetSystem<TSystem>();
        TSystem& system = existing ? *existing : world.AddSystem<TSystem>(group);
        scope.Inject(system.GetDependencies(), Engine::TypeName<TSystem>());
        return std::shared_ptr<TSystem>(&system, [](TSystem*) {});  // the world owns it
    };
    container.BindMethod<TSystem>(adopt).Eager();
}

}  // namespace ContainerExt

}  // namespace Quarn::Pellando
