/*
 * Turns the waypoints into short straight pieces once and keeps the length travelled up to each
 * point, so that At() can look a point up by distance instead of by curve parameter.
 */
#include "engine/motion/Path.h"

#include <glm/gtx/spline.hpp>

namespace Engine {

Path::Path(const std::vector<Vec3>& waypoints, int pointsPerSegment) : points{waypoints.front()}, distances{0.0f} {
    const std::size_t last = waypoints.size() - 1;
    for (std::size_t from = 0; from < last; ++from) {
        // At either end the outermost waypoint stands in for the missing neighbour.
        const Vec3 before = waypoints[from == 0 ? 0 : from - 1];
        const Vec3 after = waypoints[std::min(from + 2, last)];
        for (int step = 1; step <= pointsPerSegment; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(pointsPerSegment);
            const Vec3 point = glm::catmullRom(before, waypoints[from], waypoints[from + 1], after, share);
            distances.push_back(distances.back() + glm::distance(points.back(), point));
            points.push_back(point);
        }
    }
}

Vec3 Path::At(float progress) const {
    const float distance = std::max(progress, 0.0f) * distances.back();
    // The first entry strictly beyond the distance: at least 1, as the list starts at 0, and never
    // level with the entry before it, so the division below is never by zero.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
    if (next == points.size()) {
        return points.back();
    }
    return Lerp(points[next - 1], points[next],
                (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
}

}  // namespace Engine
