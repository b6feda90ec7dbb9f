#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

/// One corner of a model's surface.
struct MeshVertex {
    glm::vec3 position{};
    glm::vec3 normal{};  // unit length, pointing out of the model
    glm::vec3 color{};   // sRGB as the designer wrote it, 0 to 1

    bool operator==(const MeshVertex&) const = default;
};

/// An indexed triangle list in model space (left-handed, y up), ready to upload or to wrap in a hull.
///
/// Seen from outside, triangles wind clockwise: cross(b - a, c - a) points out of the model.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace Engine
