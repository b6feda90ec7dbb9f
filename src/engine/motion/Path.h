#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

/// A Catmull-Rom curve through two or more waypoints, travelled at an even speed.
class Path {
public:
    Path(const std::vector<Vec3>& waypoints, int pointsPerSegment);

    /// The point at a share of the whole length; beyond 0 and 1 it stays at the ends.
    Vec3 At(float progress) const;

private:
    std::vector<Vec3> points;
    std::vector<float> distances;  // from the start to each point
};

}  // namespace Engine
