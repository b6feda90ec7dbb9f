/*
 * Moves a body by velocity in fixed steps between BeginMove and EndMove, with its gravity off
 * meanwhile. SetRigidbody has to come first, since the other calls look the body up.
 */
#include "simulation/drag/MovableComponent.h"

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "simulation/drag/InputDragConfig.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(MovableComponent);

void MovableComponent::Move(Engine::Vec3 position) {
    // Stored as an offset, which FixedUpdate reuses until the next Move.
    moveVector = position - world->Get<Engine::Pose>(rigidbody).position;
}

void MovableComponent::SetMoving(bool moving) {
    doMove = moving;
    world->Get<Engine::RigidBody>(rigidbody).gravityFactor = moving ? 0 : 1;
}

void MovableComponent::FixedUpdate() {
    auto* body = world->TryGet<Engine::RigidBody>(rigidbody);
    if (!doMove || !body) {
        return;
    }
    const InputDragConfig& config = *inputDragConfig;
    Engine::Vec3 forceVector = moveVector * Engine::Clock::FixedDeltaTime * config.velocityScale;
    forceVector.y *= config.verticalVelocityScale;
    const float speed = glm::length(forceVector);
    // Limits the length and keeps the direction: length 10 with a maximum of 5 halves each
    // component.
    body->linearVelocity = speed > config.maxVelocity ? forceVector * config.maxVelocity / speed : forceVector;
}

}  // namespace Quarn::Pellando
