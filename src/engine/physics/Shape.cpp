#include "engine/physics/Shape.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

namespace Engine {

namespace {

// The skin around a hull. Overlaps shallower than this are resolved by the cheap algorithm.
constexpr float HullMargin = 0.03f;

}  // namespace

Shape Shape::Hull(std::span<const Vec3> points, float scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& point : points) {
        hull->addPoint(ToBullet(point * scale), false);
    }
    hull->setMargin(HullMargin);
    hull->recalcLocalAabb();
    return Shape(std::move(hull));
}

Shape Shape::HalfSpace(Vec3 normal, float offset) {
    return Shape(std::make_unique<btStaticPlaneShape>(ToBullet(normal), offset));
}

}  // namespace Engine
