/*
 * Picks a few vertices of a mesh whose convex hull stands in for the whole. The mesh is first
 * measured along a fixed set of directions; then, greedily, the farthest vertex is added in the
 * direction where the chosen points fall shortest, until the gap is small or the limit is reached.
 */
#include "engine/render/models/Hull.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr std::size_t ProbeCount = 96;
constexpr float Lowest = std::numeric_limits<float>::lowest();

/// Directions spread evenly over the sphere, along a golden-angle spiral.
std::array<glm::vec3, ProbeCount> SpreadProbes() {
    constexpr float GoldenAngle = 2.3999632f;
    std::array<glm::vec3, ProbeCount> probes{};
    for (std::size_t i = 0; i < ProbeCount; ++i) {
        const auto index = static_cast<float>(i);
        // Runs from 1 at the first probe to exactly -1 at the last, where the radius is 0, so both
        // poles are probed.
        const float y = 1 - 2 * index / (ProbeCount - 1);
        const float radius = std::sqrt(1 - y * y);
        probes[i] = {radius * std::cos(GoldenAngle * index), y, radius * std::sin(GoldenAngle * index)};
    }
    return probes;
}

float Reach(const glm::vec3& point, const glm::vec3& direction) {
    return point.x * direction.x + point.y * direction.y + point.z * direction.z;
}

/// How far the mesh, and the hull so far, reach in one direction.
struct Probe {
    glm::vec3 direction{};
    glm::vec3 farthest{};
    float meshReach = Lowest;
    float hullReach = Lowest;

    // Before the first point the huge start value swamps the mesh's reach. For a mesh without
    // vertices both values are equal, which gives 0.
    float Shortfall() const { return meshReach - hullReach; }
};

}  // namespace

std::vector<glm::vec3> BuildHull(const MeshData& mesh) {
    static const auto directions = SpreadProbes();
    std::vector<Probe> probes;
    for (const glm::vec3& direction : directions) {
        Probe& probe = probes.emplace_back(Probe{direction});
        for (const MeshVertex& vertex : mesh.vertices) {
            if (const float reach = Reach(vertex.position, direction); reach > probe.meshReach) {
                probe.meshReach = reach;
                probe.farthest = vertex.position;
            }
        }
    }

    // Each point goes where the hull falls shortest of the mesh.
    constexpr float CloseEnough = 0.005f;
    std::vector<glm::vec3> hull;
    while (hull.size() < MaxHullPoints) {
        // On equal shortfalls the first probe wins, so the hull starts with the topmost vertex. A
        // chosen point closes the gap of every probe that it is farthest for, so none is chosen
        // twice.
        const Probe worst = std::ranges::max(probes, {}, &Probe::Shortfall);
        // An empty mesh stops here at once and gives an empty hull.
        if (worst.Shortfall() < CloseEnough) {
            break;
        }
        hull.push_back(worst.farthest);
        for (Probe& probe : probes) {
            probe.hullReach = std::max(probe.hullReach, Reach(worst.farthest, probe.direction));
        }
    }
    return hull;
}

}  // namespace Engine
