/*
 * Flies the final unit to its showcase pose, announces the flight's sound and finally destroys the
 * unit. The move and destroy systems stay idle until something enables them, and tags pass the
 * work along: one marks the flight as begun, another asks for the sound.
 */
#include "simulation/finalunit/FinalUnitSystems.h"

#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "engine/physics/Body.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/finalunit/LevelSettingsConfig.h"

namespace Quarn::Pellando {

using Engine::Entity;

void FinalUnitStartMoveSystem::OnUpdate() {
    Engine::World& world = GetWorld();
    const LevelSettingsConfig& config = *levelSettingsConfig;
    const float duration = config.finalUnitAnimationDuration;
    waiting.ForEach([&](Entity unit, const Engine::Pose& pose) {
        // Takes the unit out of the waiting query, so later updates do not restart the flight.
        world.Add<FinalUnitStartMoveTag>(unit);
        // Out of the physics: free of gravity, and of the lid that the showcase lies above.
        world.Remove<Engine::Collider>(unit);
        // Move and turn get the same duration and so end together.
        world.Add(unit, MoveToDurationComponent{pose.position, config.finalUnitPosition, duration});
        world.Add(unit,
                  RotateToComponent{pose.rotation, Engine::FromEuler(config.finalUnitRotationInDegrees), duration});
        world.Add<FinalUnitStartMoveSoundTag>(unit);
    });
}

void FinalUnitStartMoveSoundSystem::OnUpdate() {
    flying.ForEach([this](Entity unit) {
        // Removing the tag keeps the signal to one per flight.
        GetWorld().Remove<FinalUnitStartMoveSoundTag>(unit);
        signalBus->Fire(FinalUnitStartMoveSoundSignal{});
    });
}

void FinalUnitDestroySystem::OnUpdate() {
    finalUnits.ForEach([this](Entity unit) { GetWorld().Destroy(unit); });
}

}  // namespace Quarn::Pellando
