#pragma once

#include "engine/ecs/System.h"
#include "simulation/units/UnitComponents.h"

namespace Engine {
class Input;
}

namespace Quarn::Pellando {

/// The developer key D clears the board.
class DestroyEntitySystem : public Engine::System {
    void OnUpdate() override;

    Engine::Injected<Engine::Input> input;
    Query<> units{*this, Engine::With<UnitComponentData>()};
};

}  // namespace Quarn::Pellando
