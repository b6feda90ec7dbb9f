#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Where an entity is in the world.
struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    float scale = 1;  // changes how the entity is drawn, not its collider
};

}  // namespace Engine
