#pragma once

#include "engine/render/models/MeshData.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <span>

namespace Engine {

/// The skin of one primitive while it is being built: faces that share their corners, so that normals can be blended.
class Surface {
public:
    using PointId = std::uint32_t;
    /// Gives the colour that the cell (row, column) has at a corner; `along` runs from 0 at the first row to 1.
    using Painter = std::function<glm::vec3(int row, int column, float along)>;

    /// Skins `rows` x `columns` cells, whose corners `pointAt(row, column)` gives. Coinciding neighbours are joined,
    /// which closes seams and poles. Faces point along cross(row step, column step). Returns the corners, row by row.
    std::vector<PointId> AddGrid(int rows, int columns, const std::function<glm::vec3(int, int)>& pointAt,
                                 const Painter& paint);

    /// Closes a flat opening. `polygon` is its counter-clockwise shape, `corners` the matching points.
    void AddCap(std::span<const glm::vec2> polygon, std::span<const PointId> corners, glm::vec3 color, bool flipped);

    /// Faces that meet at less than `creaseDegrees` are shaded as one curved surface.
    MeshData ToMesh(float creaseDegrees) const;

private:
    /// A triangle or a quad.
    struct Face {
        std::array<PointId, 4> corners{};
        std::array<glm::vec3, 4> colors{};
        std::size_t count = 0;
    };

    void AddFace(const Face& face);

    std::vector<glm::vec3> points;
    std::vector<Face> faces;
};

}  // namespace Engine
