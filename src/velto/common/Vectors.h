#pragma once

#include "engine/core/Math.h"

namespace Velto::Common {

inline Engine::Vec2 ToXY(Engine::Vec3 v) {
    return {v.x, v.y};
}

inline Engine::Vec2 ToXZ(Engine::Vec3 v) {
    return {v.x, v.z};
}

inline Engine::Vec3 Clamp(Engine::Vec3 v, float min, float max) {
    return glm::clamp(v, min, max);
}

/// Turns angles above 180 degrees into their negative twins.
inline Engine::Vec3 HalfCircle(Engine::Vec3 degrees) {
    return glm::mix(degrees, degrees - 360.0f, glm::greaterThan(degrees, Engine::Vec3(180)));
}

}  // namespace Velto::Common
