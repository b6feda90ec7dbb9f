#pragma once

#include "engine/physics/Body.h"

#include <cstdint>

namespace Quarn::Pellando::CollisionFilterUtility {

/// A filter for casts that finds the colliders of the given physics categories, one bit each.
inline Engine::CollisionFilter UintToFilter(std::uint32_t bits) {
    return {.belongsTo = bits, .collidesWith = bits};
}

inline Engine::CollisionFilter LayerMaskToFilter(int mask) {
    return UintToFilter(static_cast<std::uint32_t>(mask));
}

}  // namespace Quarn::Pellando::CollisionFilterUtility
