/*
 * Assembles a model from a tree of parts into one mesh. Each part becomes a piece in its own
 * space, takes in its nested parts, and is then copied into its parent once for every repetition
 * and reflection. The finished mesh may be centred and scaled at the end, so that models of
 * different shapes look about equally large.
 */
#include "engine/render/models/MeshBuilder.h"

#include "engine/render/models/ModelRecipe.h"
#include "engine/render/models/Shapes.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/transform.hpp>

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

namespace Engine {
namespace {

void Append(MeshData& mesh, const MeshData& piece, const glm::mat4& placement) {
    const glm::mat3 linear(placement);
    // Uneven scaling would tilt normals off their surface if they were moved like positions; the
    // inverse transpose keeps them perpendicular.
    const glm::mat3 forNormals = glm::inverseTranspose(linear);
    const Vec3 offset(placement[3]);
    // Taken before the vertices are added: with 24 already there, the piece's index 3 becomes 27.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const MeshVertex& vertex : piece.vertices) {
        mesh.vertices.push_back(
            {linear * vertex.position + offset, glm::normalize(forNormals * vertex.normal), vertex.color});
    }
    // A reflection reverses the winding, and the triangle would be culled as a back face. Swapping
    // two corners undoes that: 0, 1, 2 becomes 0, 2, 1. Mirroring along two axes cancels out and
    // needs no swap.
    const bool isMirrored = glm::determinant(linear) < 0;
    for (std::size_t i = 0; i < piece.indices.size(); i += 3) {
        mesh.indices.push_back(base + piece.indices[i]);
        mesh.indices.push_back(base + piece.indices[i + (isMirrored ? 2 : 1)]);
        mesh.indices.push_back(base + piece.indices[i + (isMirrored ? 1 : 2)]);
    }
}

// The unreflected copy is in every list, so a mirror adds to the part and never replaces it.
std::vector<Vec3> Reflections(ModelMirror mirror) {
    switch (mirror) {
        case ModelMirror::X: return {{1, 1, 1}, {-1, 1, 1}};
        case ModelMirror::Y: return {{1, 1, 1}, {1, -1, 1}};
        case ModelMirror::Z: return {{1, 1, 1}, {1, 1, -1}};
        case ModelMirror::XZ: return {{1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
        case ModelMirror::None: break;
    }
    return {{1, 1, 1}};
}

void AppendParts(MeshData& mesh, const std::vector<ModelPart>& parts);

void AppendPart(MeshData& mesh, const ModelPart& part) {
    MeshData piece = BuildShape(part);
    // Nested parts join the piece before it is placed, so they share its scale, rotation,
    // repetition and mirror.
    AppendParts(piece, part.parts);

    const Vec3 angles = glm::radians(part.rotation);
    const glm::mat4 placement =
        glm::translate(part.position) * glm::eulerAngleYXZ(angles.y, angles.x, angles.z) * glm::scale(part.scale);
    for (int copy = 0; copy < part.repeat; ++copy) {
        const auto index = static_cast<float>(copy);
        // With a step, copy 2 lies two steps along. Without one, the copies share a full turn
        // about the Y axis: a repeat of 4 puts them at 0, 90, 180 and 270 degrees.
        const glm::mat4 repetition =
            part.step ? glm::translate(*part.step * index)
                      : glm::eulerAngleY(glm::two_pi<float>() * index / static_cast<float>(part.repeat));
        for (const Vec3 reflection : Reflections(part.mirror)) {
            // The reflection comes last, so it mirrors the whole row or ring through the parent's
            // origin. Three repetitions with a mirror on X make six copies.
            Append(mesh, piece, glm::scale(reflection) * repetition * placement);
        }
    }
}

void AppendParts(MeshData& mesh, const std::vector<ModelPart>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        try {
            AppendPart(mesh, parts[i]);
        } catch (const std::invalid_argument& fault) {
            // Each level of nesting puts its own index in front, so a fault deep down reads like
            // "parts[1]: parts[0]: ..." and leads to the part.
            throw std::invalid_argument(fmt::format("parts[{}]: {}", i, fault.what()));
        }
    }
}

/// The least and the greatest reach of the mesh along a direction.
std::pair<float, float> Span(const MeshData& mesh, Vec3 direction) {
    const auto reach = [unit = glm::normalize(direction)](const MeshVertex& v) { return glm::dot(v.position, unit); };
    const auto [least, greatest] = std::ranges::minmax(mesh.vertices | std::views::transform(reach));
    return {least, greatest};
}

// Moves the centre to the origin and scales evenly, which leaves the normals valid. A given centre
// of mass replaces the middle of the bounds, but the size is still measured from the bounds.
void Normalize(MeshData& mesh, const std::optional<Vec3>& centreOfMass) {
    Vec3 centre{}, extents{};
    for (int axis = 0; axis < 3; ++axis) {
        const auto [least, greatest] = Span(mesh, glm::mat3(1)[axis]);
        centre[axis] = (least + greatest) / 2;
        extents[axis] = greatest - least;
    }
    centre = centreOfMass.value_or(centre);
    // The width across the corners tells a box from a ball of the same bounds, which looks much smaller.
    const std::array diagonals{Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, -1, 1), Vec3(1, 1, -1)};
    float acrossCorners = 0;
    for (const Vec3 diagonal : diagonals) {
        const auto [least, greatest] = Span(mesh, diagonal);
        // Adds up to the mean over the four diagonals: about 1.73 for a cube with sides of 1, and
        // 1 for a ball of the same width.
        acrossCorners += (greatest - least) / diagonals.size();
    }
    // A toy comes to rest on its broad side, so its thickness hardly counts. The powers add up to 1.
    std::array sorted{extents.x, extents.y, extents.z};
    std::ranges::sort(sorted, std::greater());
    // Because the powers add up to 1, doubling the mesh doubles this size and halves the factor.
    // The cube above comes to about 1.32 and the ball to 1, so the cube is shrunk more.
    const float apparentSize = std::pow(sorted[0], 0.3f) * std::pow(sorted[1], 0.2f) * std::sqrt(acrossCorners);
    // The second limit keeps a long, thin model from exceeding MaxToyLength on its longest side.
    const float factor = std::min(1 / apparentSize, MaxToyLength / sorted[0]);
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.position = (vertex.position - centre) * factor;
    }
}

}  // namespace

MeshData BuildMesh(const ModelRecipe& recipe) {
    MeshData mesh;
    AppendParts(mesh, recipe.parts);
    // Must come before Normalize, which takes the least and greatest over the vertices and so
    // needs at least one.
    if (mesh.indices.empty()) {
        throw std::invalid_argument("a model needs at least one shape");
    }
    if (recipe.normalize) {
        Normalize(mesh, recipe.centreOfMass);
    }
    return mesh;
}

}  // namespace Engine
