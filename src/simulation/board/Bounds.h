/*
 * Describes a box by its centre and half size, from which the corners and nearest point are
 * computed.
 */
#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Quarn::Pellando {

/// An axis-aligned box.
struct Bounds {
    Engine::Vec3 center{0};
    Engine::Vec3 extents{0};  // half the size

    Engine::Vec3 Min() const { return center - extents; }
    Engine::Vec3 Max() const { return center + extents; }
    // A point inside comes back unchanged; extents must not be negative.
    Engine::Vec3 ClosestPoint(Engine::Vec3 point) const { return glm::clamp(point, Min(), Max()); }

    ENGINE_FIELDS(Bounds, (), center, extents);
};

}  // namespace Quarn::Pellando
