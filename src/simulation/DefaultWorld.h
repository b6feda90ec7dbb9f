#pragma once

#include "engine/core/Event.h"
#include "engine/ecs/World.h"

namespace Quarn::Pellando {

/// The one simulation world, which runs with the frame loop for as long as the app does. It starts out with the
/// systems that need nothing of a scene; see ContainerExt::BindSystem for the others.
class DefaultWorld : public Engine::World {
public:
    DefaultWorld();

private:
    Engine::Injected<Engine::Container> container;
    Engine::Subscription frames;
};

}  // namespace Quarn::Pellando
