#pragma once

#include "engine/core/Math.h"
#include "engine/render/models/MeshData.h"

#include <vector>

namespace Quarn::Pellando {
struct UnitBodyConfig;
}

namespace Testing {

/// A way a toy came to rest on a flat tray, and how often it did.
struct RestPose {
    Engine::Quat rotation;  // the first drop that ended so
    Engine::Vec3 up;        // the toy's own direction that points up
    float share = 0;        // of the drops
};

/// Drops the toy, with the board's collider and body settings, from many turns onto a floor, and sorts the ways it
/// comes to rest by how often, the commonest first. Poses whose up directions lie within `sameWithin` degrees count
/// as one.
std::vector<RestPose> RestPosesOf(const Engine::MeshData& mesh, const Quarn::Pellando::UnitBodyConfig& body,
                                  int drops = 96, float sameWithin = 25);

}  // namespace Testing
