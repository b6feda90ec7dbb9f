/*
 * Carries a unit through a drag by swapping its components. SelectUnitTag gives way to
 * DraggableTag, tagged bodies are steered by velocity toward the ground point under the pointer,
 * and letting go removes the tag. Component changes go through command buffers, so they land at a
 * playback point and not in the middle of a query, while velocities are written directly.
 */
#include "simulation/drag/DragSystems.h"

#include "engine/ecs/World.h"
#include "engine/host/Input.h"
#include "engine/inject/SignalBus.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/CollisionFilterUtility.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/merge/MergeComponents.h"
#include "simulation/motion/MotionComponents.h"

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::Pose;
using Engine::Vec3;

namespace {

// Growing and shrinking share this rate: a dragScale of 1.5 with a scaleDuration of 0.25 gives 2.
// scaleDuration must not be 0.
float ScaleSpeed(const InputDragConfig& config) {
    return std::abs(config.dragScale - 1) / config.scaleDuration;
}

}  // namespace

void SelectUnitDragSystem::OnUpdate() {
    const InputDragConfig& config = *inputDragConfig;
    Engine::CommandBuffer& commands = GetWorld().Commands(Engine::PlaybackPoint::BeginSimulation);
    picked.ForEach([&](Entity unit) {
        commands.Remove<SelectUnitTag>(unit);
        commands.Add<DraggableTag>(unit);
        commands.Remove<DisableMergeEffectComponent>(unit);
        commands.Add(unit, EnableMergeEffectComponent{config.dragEffectDuration});
        if (const auto* resting = GetWorld().TryGet<InitialScaleComponent>(unit)) {
            // From the resting scale, also for a unit still growing out of a merge or shrinking from a drag.
            commands.Add(unit, ScaleToComponent{resting->value, resting->value * config.dragScale, ScaleSpeed(config)});
        }
        commands.Add(unit, RotateComponent{config.rotateVector});
    });
    signalBus->Fire(UnitDragStartSignal{});
}

void DragSystem::OnUpdate() {
    const InputDragConfig& config = *inputDragConfig;
    const Engine::Ray ray = camera->ScreenPointToRay(input->PointerPosition());
    const auto groundFilter = CollisionFilterUtility::UintToFilter(config.groundCollisionFilter);
    if (const auto hit =
            GetWorld().GetSystem<Engine::PhysicsSystem>().CastRay(ray.origin, ray.At(PointerReach), groundFilter)) {
        // When the ray misses the ground the previous point stays, so dragged units still have a
        // target.
        lastPosition = config.dragBounds.ClosestPoint(hit->position);
    }

    const Vec3 target = lastPosition + config.dragOffset;
    // Dividing by the step turns a distance into the speed that covers it. With velocityScale 0.5
    // and a step of 0.02 s the gain is 25, so a unit 1 away gets speed 25 and covers 0.5 in that
    // step.
    const Vec3 gain = Vec3(1, config.verticalVelocityScale, 1) * config.velocityScale / GetWorld().DeltaTime();
    dragged.ForEach([&](Entity, const Pose& pose, Engine::RigidBody& body) {
        const Vec3 way = target - pose.position;
        // Both sides are squared, so a threshold of 0.04 means 0.2 units. Nearer than that the
        // velocity is left as it is, not zeroed.
        if (glm::dot(way, way) >= config.dragThreshold) {
            body.linearVelocity = glm::clamp(way * gain, -config.maxVelocity, config.maxVelocity);
        }
    });
}

void UnitDisableDragSystem::OnUpdate() {
    if (input->IsPointerHeld() && !input->WasPointerReleased()) {
        return;
    }
    const InputDragConfig& config = *inputDragConfig;
    Engine::CommandBuffer& commands = GetWorld().Commands(Engine::PlaybackPoint::EndSimulation);
    // A held unit rides on the line of sight through the pointer, above what the player sees it over: let go, it
    // carries on along that line onto it.
    const Vec3 drop = camera->ScreenPointToRay(input->PointerPosition()).direction * config.dropSpeed;
    dragged.ForEach([&](Entity unit, const Pose& pose) {
        commands.Remove<DraggableTag>(unit);
        if (const auto* resting = GetWorld().TryGet<InitialScaleComponent>(unit)) {
            // Starts from the current scale, so a unit released while still growing does not jump.
            commands.Add(unit, ScaleToComponent{pose.scale, resting->value, ScaleSpeed(config)});
        }
        commands.Remove<RotateComponent>(unit);
        commands.Add(unit, DisableMergeEffectComponent{config.dragEffectDuration});
        if (auto* body = GetWorld().TryGet<Engine::RigidBody>(unit)) {
            // Added rather than assigned, so the unit keeps the momentum of the drag.
            body->linearVelocity += drop;
        }
    });
    signalBus->Fire(UnitDragEndSignal{});
}

}  // namespace Quarn::Pellando
