/*
 * Advances timed components by the frame time, then takes the component off or destroys the entity
 * when the time or the way is done. Most systems test for the end before they advance, so the last
 * value is written in one update and the removal is queued in a later one. Removals go through the
 * command buffer of EndSimulation, so a finished component stays on its entity until that buffer
 * is played back.
 */
#include "simulation/motion/MotionSystems.h"

#include "engine/ecs/World.h"

#include <algorithm>

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::PlaybackPoint;
using Engine::Pose;

namespace {

// A mover counts as arrived anywhere within this distance and is not snapped onto the point.
constexpr float ArrivalDistance = 0.1f;

template <class Component>
void Finish(Engine::World& world, Entity entity) {
    world.Commands(PlaybackPoint::EndSimulation).Remove<Component>(entity);
}

float Advance(float progress, float seconds, float duration) {
    return duration > 0 ? std::min(progress + seconds / duration, 1.0f) : 1.0f;
}

/// Gives true, and stays put, once the point is reached.
bool StepToward(const MoveToComponent& move, float seconds, Pose& pose) {
    const Engine::Vec3 way = move.point - pose.position;
    // This test also keeps a zero vector away from normalize below, which has no direction to give
    // for it.
    if (glm::length(way) < ArrivalDistance) {
        return true;
    }
    pose.position += glm::normalize(way) * move.speed * seconds;
    return false;
}

}  // namespace

void DelaySystem::OnUpdate() {
    delayed.ForEach([this](Entity entity, DelayComponent& delay) {
        // With 0.05 seconds and frames of 0.02 the time goes 0.03, 0.01, -0.01, and the fourth
        // update queues the removal. Glides and turns stay held until then, as their queries leave
        // out entities with a DelayComponent.
        if (delay.time <= 0) {
            Finish<DelayComponent>(GetWorld(), entity);
        } else {
            delay.time -= GetWorld().DeltaTime();
        }
    });
}

void LifeTimeSystem::OnUpdate() {
    mortals.ForEach([this](Entity entity, LifeTimeComponent& life) {
        if (life.value <= 0) {
            GetWorld().Commands(PlaybackPoint::BeginSimulation).Destroy(entity);
        } else {
            life.value -= GetWorld().DeltaTime();
        }
    });
}

void LifeDependentOnEntitySystem::OnUpdate() {
    dependents.ForEach([this](Entity entity, const LifeDependentOnEntityComponent& dependency) {
        if (!GetWorld().Exists(dependency.value)) {
            GetWorld().Destroy(entity);
        }
    });
}

void FollowSystem::OnUpdate() {
    Engine::World& world = GetWorld();
    followers.ForEach([&](Entity entity, FollowComponent& follow) {
        if (follow.remainingTime <= 0) {
            world.Commands(PlaybackPoint::EndSimulation).Destroy(entity);
            return;
        }
        // The followed entity may be gone or have no pose. The follower then keeps its last
        // position, and its time still runs down.
        if (world.Has<Pose>(entity) && world.Has<Pose>(follow.entity)) {
            world.Get<Pose>(entity).position = world.Get<Pose>(follow.entity).position;
        }
        follow.remainingTime -= world.DeltaTime();
    });
}

void MoveToSystem::OnUpdate() {
    movers.ForEach([this](Entity entity, const MoveToComponent& move, Pose& pose) {
        if (StepToward(move, GetWorld().DeltaTime(), pose)) {
            Finish<MoveToComponent>(GetWorld(), entity);
        }
    });
}

void MoveToEventSystem::OnUpdate() {
    movers.ForEach([this](Entity entity, const MoveToEventComponent& move, Pose& pose) {
        if (StepToward(move, GetWorld().DeltaTime(), pose)) {
            // Queued for the same playback point as the removal below, so the event entity appears
            // when the move ends.
            GetWorld().Commands(PlaybackPoint::EndSimulation).Defer(entity, [](Engine::EntityStore& store) {
                store.Create(LevelLoadEventComponent{});
            });
            Finish<MoveToEventComponent>(GetWorld(), entity);
        }
    });
}

void MoveToDurationSystem::OnUpdate() {
    gliders.ForEach([this](Entity entity, MoveToDurationComponent& glide, Pose& pose) {
        // The update that brought progress to 1 has already written toPoint exactly, so only the
        // removal is left.
        if (glide.progress >= 1) {
            Finish<MoveToDurationComponent>(GetWorld(), entity);
            return;
        }
        glide.progress = Advance(glide.progress, GetWorld().DeltaTime(), glide.duration);
        pose.position = glm::mix(glide.fromPoint, glide.toPoint, glide.progress);
    });
}

void RotateSystem::OnUpdate() {
    spinners.ForEach([this](Entity, const RotateComponent& spin, Pose& pose) {
        // Multiplying on the right turns about the entity's own axes; on the left it would be the
        // world's. The vector is in radians, while FromEuler is given degrees.
        pose.rotation *= Engine::FromEuler(glm::degrees(spin.rotateVector) * GetWorld().DeltaTime());
    });
}

void RotateToSystem::OnUpdate() {
    turners.ForEach([this](Entity entity, RotateToComponent& turn, Pose& pose) {
        if (turn.progress >= 1) {
            Finish<RotateToComponent>(GetWorld(), entity);
            return;
        }
        turn.progress = Advance(turn.progress, GetWorld().DeltaTime(), turn.duration);
        pose.rotation = glm::slerp(turn.fromRotation, turn.toRotation, turn.progress);
    });
}

void ScaleToSystem::OnUpdate() {
    scalers.ForEach([this](Entity entity, ScaleToComponent& scaling, Pose& pose) {
        if (scaling.progress >= 1) {
            // Progress is not capped here as it is in Advance. From 1 to 2, a progress of 0.9 plus
            // a step of 0.2 gives a scale of 2.1 for one update, and this line then sets it to
            // exactly 2.
            pose.scale = scaling.toValue;
            Finish<ScaleToComponent>(GetWorld(), entity);
            return;
        }
        scaling.progress += scaling.speed * GetWorld().DeltaTime();
        pose.scale = glm::mix(scaling.fromValue, scaling.toValue, scaling.progress);
    });
}

void LinearFatigueSystem::OnUpdate() {
    tired.ForEach([this](Entity entity, LinearFatigueComponent& fatigue, Engine::RigidBody& body) {
        if (fatigue.duration <= 0) {
            Finish<LinearFatigueComponent>(GetWorld(), entity);
            return;
        }
        // Each axis is limited on its own: a cap of (2, 2, 2) turns (3, -5, 1) into (2, -2, 1),
        // which can change the direction. The cap must not be negative on any axis, or the lower
        // bound would lie above the upper one.
        body.linearVelocity = glm::clamp(body.linearVelocity, -fatigue.maxVelocity, fatigue.maxVelocity);
        fatigue.duration -= GetWorld().DeltaTime();
    });
}

}  // namespace Quarn::Pellando
