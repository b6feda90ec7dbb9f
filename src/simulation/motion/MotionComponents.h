#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"

// Small timed behaviours. Adding one to an entity starts it, adding it again restarts it, and its system takes it off
// when it is done. Times are seconds of game time.
namespace Quarn::Pellando {

/// Holds back MoveToDurationComponent and RotateToComponent.
struct DelayComponent {
    float time = 0;
};

/// Destroys the entity when the time is up.
struct LifeTimeComponent {
    float value = 0;
};

/// Destroys the entity as soon as another one is gone.
struct LifeDependentOnEntityComponent {
    Engine::Entity value;
};

/// Keeps the entity on another one for a while, then destroys it.
struct FollowComponent {
    Engine::Entity entity;
    float remainingTime = 0;
};

/// Moves the entity to a point at a constant speed.
struct MoveToComponent {
    Engine::Vec3 point{0};
    float speed = 0;
};

/// Like MoveToComponent, but the arrival leaves an entity with LevelLoadEventComponent.
struct MoveToEventComponent : MoveToComponent {};

struct LevelLoadEventComponent {};

/// Glides the entity from one point to another in a given time.
struct MoveToDurationComponent {
    Engine::Vec3 fromPoint{0};
    Engine::Vec3 toPoint{0};
    float duration = 0;
    float progress = 0;
};

/// Spins the entity about its own axes until someone removes this.
struct RotateComponent {
    Engine::Vec3 rotateVector{0};  // radians per second
};

/// Turns the entity from one rotation to another in a given time.
struct RotateToComponent {
    Engine::Quat fromRotation = Engine::NoRotation;
    Engine::Quat toRotation = Engine::NoRotation;
    float duration = 0;
    float progress = 0;
};

/// Changes the entity's scale.
struct ScaleToComponent {
    float fromValue = 1;
    float toValue = 1;
    float speed = 0;  // progress per second
    float progress = 0;
};

/// Caps each axis of a body's velocity for a while. It waits while the body is dragged.
struct LinearFatigueComponent {
    float duration = 0;
    Engine::Vec3 maxVelocity{0};
};

}  // namespace Quarn::Pellando
