#pragma once

#include "engine/ecs/World.h"
#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

/// Takes every unit off the board.
class EntitiesDestroyer {
public:
    void Destroy() { world->Destroy(Engine::With<UnitComponentData>()); }

private:
    Engine::Injected<Engine::World> world;
};

}  // namespace Quarn::Pellando
