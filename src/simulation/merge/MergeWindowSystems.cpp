/*
 * Opens and closes the time in which a unit can merge, and pulls its twins closer meanwhile.
 * EnableMergeEffectSystem turns a request into an enabled UnitCollisionComponent, an attractor and
 * a countdown. DisableMergeEffectSystem runs the countdown and then takes back the first two,
 * while UnitAttractorSystem acts on whichever attractors exist.
 */
#include "simulation/merge/MergeWindowSystems.h"

#include "engine/ecs/World.h"
#include "simulation/drag/InputDragConfig.h"

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::PlaybackPoint;
using Engine::Pose;

namespace {

// Any closer, and the inverse square would fling the unit away.
constexpr float MinPullDistance = 0.1f;

void SetWindowOpen(Engine::World& world, Entity unit, bool open) {
    if (auto* window = world.TryGet<UnitCollisionComponent>(unit)) {
        window->enabled = open;
    }
}

}  // namespace

void EnableMergeEffectSystem::OnUpdate() {
    Engine::CommandBuffer& commands = GetWorld().Commands(PlaybackPoint::EndSimulation);
    requests.ForEach([&](Entity unit, const UnitComponentData& ranks, const EnableMergeEffectComponent& request) {
        // The window opens immediately, whereas the attractor and the countdown arrive at the end
        // of the simulation.
        SetWindowOpen(GetWorld(), unit, true);
        if (ranks.CanMerge()) {
            commands.Add(unit,
                         UnitAttractorComponentData{ranks.rankID, inputDragConfig->force, inputDragConfig->radius});
        }
        commands.Add(unit, DisableMergeEffectComponent{request.duration});
        commands.Remove<EnableMergeEffectComponent>(unit);
    });
}

void DisableMergeEffectSystem::OnUpdate() {
    Engine::World& world = GetWorld();
    countdowns.ForEach([&](Entity unit, DisableMergeEffectComponent& countdown) {
        if (countdown.remainingTime > 0) {
            countdown.remainingTime -= world.DeltaTime();
        } else if (!world.Has<DraggableTag>(unit)) {
            // The spent countdown stays on the unit, so this branch runs again on later updates;
            // the test keeps it from queueing a removal each time.
            if (world.Has<UnitAttractorComponentData>(unit)) {
                world.Commands(PlaybackPoint::EndSimulation).Remove<UnitAttractorComponentData>(unit);
            }
            SetWindowOpen(world, unit, false);
        }
    });
}

void UnitAttractorSystem::OnUpdate() {
    Engine::World& world = GetWorld();
    attractors.ForEach([&](Entity, const UnitAttractorComponentData& attractor, const Pose& center) {
        // Units with an attractor of their own are left out, so two open windows do not pull on
        // each other.
        world.ForEach<UnitComponentData, Pose, Engine::RigidBody>(
            Engine::Without<UnitAttractorComponentData>(),
            [&](Entity, const UnitComponentData& ranks, const Pose& pose, Engine::RigidBody& body) {
                const Engine::Vec3 way = center.position - pose.position;
                const float distance = glm::length(way);
                // The lower limit also keeps a distance of 0 out of the divisions below.
                if (ranks.rankID == attractor.rankID && distance > MinPullDistance && distance < attractor.radius) {
                    // The pulls of several attractors add up. With force 8, a unit at distance 2
                    // gains 8 / 4 = 2 of speed per second, and at distance 1 it gains 8.
                    body.linearVelocity += way / distance * world.DeltaTime() * attractor.force / (distance * distance);
                }
            });
    });
}

}  // namespace Quarn::Pellando
