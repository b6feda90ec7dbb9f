#pragma once

#include "engine/ecs/System.h"
#include "simulation/ground/GroundComponents.h"
#include "simulation/units/UnitComponents.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

/// Marks the units that touch the ground.
class GroundUnitCollisionSystem : public Engine::System {
    void OnUpdate() override;
    void OnContact(Engine::Entity ground, Engine::Entity unit);
};

/// Announces every unit's first landing, and the first of a level. When all have landed it switches itself and
/// GroundUnitCollisionSystem off.
class GroundUnitCollisionEventSystem : public Engine::System {
    void OnStartRunning() override { isWaitingFirstTouch = true; }
    void OnUpdate() override;

    Engine::Injected<Engine::SignalBus> signalBus;
    Query<UnitComponentData> units{*this};
    Query<> landed{*this, Engine::With<FirstTimeGroundingComponent, GroundUnitCollisionEventComponent>()};
    bool isWaitingFirstTouch = false;
};

}  // namespace Quarn::Pellando
