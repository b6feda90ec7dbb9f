/*
 * Collects points and faces, then turns them into vertices and triangles. AddGrid and AddCap send
 * their cells through AddFace, which removes corners that fell together, and ToMesh derives
 * normals from the faces around each point. Points are only appended, so ids from AddGrid stay
 * valid for later caps. Colours belong to faces, so cells can share a point and still differ
 * sharply. Faces have to be added before ToMesh, because neighbours shape the normals.
 */
#include "engine/render/models/Surface.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Engine {
namespace {

// Absorbs the rounding of sines and cosines, by which -180 and 180 degrees give slightly different
// points.
bool Coincide(const glm::vec3& a, const glm::vec3& b) {
    constexpr float Tolerance = 1e-5f;
    return std::abs(a.x - b.x) < Tolerance && std::abs(a.y - b.y) < Tolerance && std::abs(a.z - b.z) < Tolerance;
}

/// Positive when the way from a over b to c turns left.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts a counter-clockwise polygon, convex or not, into triangles by clipping its ears.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const glm::vec2> polygon) {
    std::vector<std::size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::size_t, 3>> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3;) {
        at %= left.size();
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const glm::vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
        const auto isCovered = [&](std::size_t other) {
            const glm::vec2 p = polygon[other];
            // Corners are compared by place, so another one at the same spot does not block an
            // ear, while a point on the ear's edge does.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // Just below zero, so that corners on a straight line can be clipped instead of stalling
        // the search.
        constexpr float Straight = -1e-7f;
        if (Turn(a, b, c) > Straight && std::ranges::none_of(left, isCovered)) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else if (++misses > left.size()) {
            throw std::invalid_argument("an outline crosses itself, or its bevel is too wide");
        }
        // Skips the next corner, which spreads the cuts: a square 0 1 2 3 gives (3, 0, 1), then
        // (1, 2, 3).
        ++at;
    }
    return triangles;
}

}  // namespace

std::vector<Surface::PointId> Surface::AddGrid(int rows, int columns, const std::function<glm::vec3(int, int)>& pointAt,
                                               const Painter& paint) {
    std::vector<PointId> ids;
    const auto idAt = [&](int row, int column) { return ids[static_cast<std::size_t>(row * (columns + 1) + column)]; };
    // The start of the row closes a full turn or a pole; the start of the column closes a ring
    // such as a torus. A joined corner still gets its entry in `ids`, or idAt would read the wrong
    // place.
    const auto join = [&](int row, int column) {
        const glm::vec3 point = pointAt(row, column);
        if (column > 0 && Coincide(points[idAt(row, 0)], point)) {
            return idAt(row, 0);
        }
        if (row > 0 && Coincide(points[idAt(0, column)], point)) {
            return idAt(0, column);
        }
        points.push_back(point);
        return static_cast<PointId>(points.size() - 1);
    };
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            ids.push_back(join(row, column));
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const glm::vec3 low = paint(row, column, static_cast<float>(row) / static_cast<float>(rows));
            const glm::vec3 high = paint(row, column, static_cast<float>(row + 1) / static_cast<float>(rows));
            AddFace({{idAt(row, column), idAt(row + 1, column), idAt(row + 1, column + 1), idAt(row, column + 1)},
                     {low, high, high, low},
                     4});
        }
    }
    return ids;
}

void Surface::AddCap(std::span<const glm::vec2> polygon, std::span<const PointId> corners, glm::vec3 color,
                     bool flipped) {
    // The polygon just decides the cuts. Swapping two corners turns a triangle to face the other
    // way.
    for (const auto [a, b, c] : Triangulate(polygon)) {
        AddFace({{corners[a], corners[flipped ? c : b], corners[flipped ? b : c]}, {color, color, color}, 3});
    }
}

void Surface::AddFace(const Face& face) {
    Face distinct;
    for (std::size_t i = 0; i < face.count; ++i) {
        // A quad at a pole with ids 5, 5, 7, 8 becomes the triangle 5, 7, 8. With fewer than three
        // corners left, the face is dropped.
        if (face.corners[i] != face.corners[(i + 1) % face.count]) {
            distinct.corners[distinct.count] = face.corners[i];
            distinct.colors[distinct.count++] = face.colors[i];
        }
    }
    if (distinct.count >= 3) {
        faces.push_back(distinct);
    }
}

MeshData Surface::ToMesh(float creaseDegrees) const {
    // Normals are weighted by area, so a wide face stays flat and the narrow bevel beside it does the curving.
    std::vector<glm::vec3> weighted(faces.size());
    std::vector<glm::vec3> directions(faces.size());
    struct Corner {
        PointId point;
        std::uint32_t face;
        std::uint32_t slot;
    };
    std::vector<Corner> corners;
    for (std::uint32_t i = 0; i < faces.size(); ++i) {
        const auto& ids = faces[i].corners;
        // The cross product of a quad's diagonals, or of two sides of a triangle; for a flat face
        // its length is twice the area.
        weighted[i] = glm::cross(points[ids[2]] - points[ids[0]], points[ids[faces[i].count - 1]] - points[ids[1]]);
        const float length = glm::length(weighted[i]);
        // A face without area gets a fixed direction to avoid dividing by zero, and adds nothing
        // to other normals.
        directions[i] = length > 0 ? weighted[i] / length : glm::vec3(0, 1, 0);
        for (std::uint32_t slot = 0; slot < faces[i].count; ++slot) {
            corners.push_back({ids[slot], i, slot});
        }
    }
    std::ranges::stable_sort(corners, {}, &Corner::point);

    MeshData mesh;
    std::vector<std::array<std::uint32_t, 4>> faceVertices(faces.size());
    const float creaseCosine = std::cos(glm::radians(creaseDegrees));
    for (auto first = corners.begin(); first != corners.end();) {
        const auto last = std::find_if(first, corners.end(), [&](const Corner& c) { return c.point != first->point; });
        const std::span fan(first, last);
        const auto firstVertex = std::ssize(mesh.vertices);
        for (const Corner& corner : fan) {
            glm::vec3 sum(0);
            // Faces are compared with this corner's own, not along a chain. At 68 degrees, of
            // faces turned by 0, 60 and 120, the middle one blends all three and the outer ones
            // two.
            for (const Corner& other : fan) {
                if (glm::dot(directions[corner.face], directions[other.face]) >= creaseCosine) {
                    sum += weighted[other.face];
                }
            }
            // Opposite faces can cancel out; the corner then keeps its own face's direction.
            const MeshVertex vertex{points[corner.point],
                                    glm::dot(sum, sum) > 0 ? glm::normalize(sum) : directions[corner.face],
                                    faces[corner.face].colors[corner.slot]};
            // Only this point's vertices are searched. The index is stored before push_back, which
            // can invalidate `twin`; for a new vertex it equals the current size.
            const auto twin = std::find(mesh.vertices.begin() + firstVertex, mesh.vertices.end(), vertex);
            faceVertices[corner.face][corner.slot] = static_cast<std::uint32_t>(twin - mesh.vertices.begin());
            if (twin == mesh.vertices.end()) {
                mesh.vertices.push_back(vertex);
            }
        }
        first = last;
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Fans out from corner 0: a quad gives (0, 1, 2) and (0, 2, 3).
        for (std::size_t slot = 2; slot < faces[i].count; ++slot) {
            mesh.indices.insert(mesh.indices.end(),
                                {faceVertices[i][0], faceVertices[i][slot - 1], faceVertices[i][slot]});
        }
    }
    return mesh;
}

}  // namespace Engine
