#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <span>

class btCollisionShape;

namespace Engine {

/// The form of a collider. Cheap to copy: copies share the geometry.
class Shape {
public:
    /// The convex hull around the points, each multiplied by `scale`.
    static Shape Hull(std::span<const Vec3> points, float scale = 1);

    /// Everything behind the plane `dot(normal, x) = offset` is solid, so nothing gets through at any speed.
    /// Only for colliders that have no RigidBody.
    static Shape HalfSpace(Vec3 normal, float offset);

    /// As Bullet holds it, for a program that steps Bullet itself.
    btCollisionShape& Geometry() const { return *geometry; }

private:
    friend class PhysicsSystem;

    explicit Shape(std::shared_ptr<btCollisionShape> geometry) : geometry(std::move(geometry)) {}

    std::shared_ptr<btCollisionShape> geometry;
};

}  // namespace Engine
