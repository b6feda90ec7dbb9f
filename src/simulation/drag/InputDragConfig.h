#pragma once

#include "simulation/board/Bounds.h"

#include <cstdint>

namespace Quarn::Pellando {

/// How far the ray through the pointer reaches into the world.
inline constexpr float PointerReach = 100;

/// How it feels to pick a unit up and drag it.
struct InputDragConfig {
    // Physics categories, one bit each.
    std::uint32_t draggableCollisionFilter = 0;
    std::uint32_t groundCollisionFilter = 0;

    float raycastRadius = 0;  // a press that misses a unit by less than this still picks it

    float dragThreshold = 0;  // squared distance to the target within which a unit is not steered
    // Share of the way to the target covered in one step, before the unit's own drag slows it (a step of 1/30 s at
    // 1.8 per second keeps 94% of the speed); more than that overshoots.
    float velocityScale = 1;
    float verticalVelocityScale = 1;  // further factor for rising
    float maxVelocity = 0;            // along each axis
    Bounds dragBounds;                // PlayAreaSetter sets its width
    Engine::Vec3 dragOffset{0};       // from the ground under the pointer to the target

    float dragEffectDuration = 0;  // seconds for which a released unit can still merge
    float dragScale = 1;
    float scaleDuration = 1;       // growing and shrinking last this many seconds divided by |dragScale - 1|
    Engine::Vec3 rotateVector{0};  // radians per second
    // A released unit is sent on along the line of sight through the pointer, away from the eye, by this much
    // (units per second), so that it lands at once on what it was seen over.
    float dropSpeed = 0;

    // A twin within the radius accelerates toward a unit that is ready to merge by force / distance².
    float radius = 2;
    float force = 10;

    ENGINE_FIELDS(InputDragConfig, (), draggableCollisionFilter, groundCollisionFilter, raycastRadius, dragThreshold,
                  velocityScale, verticalVelocityScale, maxVelocity, dragBounds, dragOffset, dragEffectDuration,
                  dragScale, scaleDuration, rotateVector, dropSpeed, radius, force);
};

}  // namespace Quarn::Pellando
