/*
 * Detects the first landing of spawned units in two stages. GroundUnitCollisionSystem turns
 * physics contacts into a component on the unit, and GroundUnitCollisionEventSystem turns that
 * component into signals, then clears it together with the first-time mark. A unit without that
 * mark is no longer announced, even if it touches the ground again.
 */
#include "simulation/ground/GroundSystems.h"

#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "engine/physics/PhysicsSystem.h"
#include "foundation/signals/SimulationSignals.h"

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::PlaybackPoint;

void GroundUnitCollisionSystem::OnUpdate() {
    for (const auto& [a, b] : GetWorld().GetSystem<Engine::PhysicsSystem>().Collisions()) {
        // Either entity of a pair may be the ground, so both orders are tried.
        OnContact(a, b);
        OnContact(b, a);
    }
}

void GroundUnitCollisionSystem::OnContact(Entity ground, Entity unit) {
    Engine::World& world = GetWorld();
    if (world.Has<GroundTag>(ground) && world.Has<UnitComponentData>(unit) &&
        !world.Has<GroundUnitCollisionEventComponent>(unit)) {
        world.Commands(PlaybackPoint::EndFixedStep).Add<GroundUnitCollisionEventComponent>(unit);
    }
}

void GroundUnitCollisionEventSystem::OnUpdate() {
    Engine::World& world = GetWorld();
    // Removals below are only queued, so the switch-off comes in a later update than the last
    // landing.
    if (!world.Any(Engine::With<FirstTimeGroundingComponent>())) {
        SetEnabled(false);
        world.GetSystem<GroundUnitCollisionSystem>().SetEnabled(false);
        return;
    }
    Engine::CommandBuffer& commands = world.Commands(PlaybackPoint::BeginSimulation);
    landed.ForEach([&](Entity unit) {
        commands.Remove<GroundUnitCollisionEventComponent>(unit);
        commands.Remove<FirstTimeGroundingComponent>(unit);
        // True only for the first landing since the system started running, as the exchange clears
        // the flag.
        if (std::exchange(isWaitingFirstTouch, false)) {
            signalBus->Fire(UnitsFirstTouchGroundSignal{});
        }
        signalBus->Fire(SingleUnitFirstTouchGroundSignal{});
    });
}

}  // namespace Quarn::Pellando
