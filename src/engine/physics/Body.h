#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Pose.h"
#include "engine/physics/Shape.h"

#include <cstdint>

namespace Engine {

class World;

/// Two filters meet when each belongs to a category the other collides with. An equal, non-zero group index
/// overrules that: positive always meets, negative never.
struct CollisionFilter {
    std::uint32_t belongsTo = ~0u;
    std::uint32_t collidesWith = ~0u;
    int groupIndex = 0;

    bool Meets(const CollisionFilter& other) const {
        if (groupIndex != 0 && groupIndex == other.groupIndex) {
            return groupIndex > 0;
        }
        return (belongsTo & other.collidesWith) != 0 && (other.belongsTo & collidesWith) != 0;
    }
};

/// Makes an entity with a Pose solid. Read once, when the physics first sees it; remove it to leave the physics.
struct Collider {
    Shape shape;
    CollisionFilter filter{};
    float friction = 1;     // multiplied with that of the other collider
    float restitution = 1;  // likewise
};

/// Lets the physics move an entity that has a Collider.
struct RigidBody {
    Vec3 linearVelocity{0};
    Vec3 angularVelocity{0};  // radians per second
    float gravityFactor = 1;
    float linearDrag = 0;  // per second: the velocity decays by exp(-drag * t)
    float angularDrag = 0;
};

/// What the last physics step did to a body, kept so that it can be drawn between steps.
struct StepMotion {
    Vec3 from{0};
    Vec3 to{0};
    Quat turn = NoRotation;
};

/// Where to draw an entity now: a body trails its Pose by up to one step, so that it moves in every frame.
Pose DrawnPose(World& world, Entity entity);

/// Where to draw a body that must keep up with something outside the world, such as the pointer: ahead of its Pose by
/// as much as its last step would take it since, so that it moves in every frame without trailing.
Pose LeadingPose(World& world, Entity entity);

}  // namespace Engine
