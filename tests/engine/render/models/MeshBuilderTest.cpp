/*
 * Builds meshes from JSON recipes and measures them, instead of comparing vertices one by one.
 * Volume, reach along a direction, normals and colours are enough to show whether a shape is
 * closed, placed, shaded and painted as its recipe says. Broken recipes must throw a message that
 * says which part is wrong, and the hull built from a mesh is checked at the end.
 */
#include "engine/render/models/MeshBuilder.h"

#include "engine/core/JsonMapping.h"
#include "engine/render/models/Hull.h"
#include "engine/render/models/ModelRecipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Takes the parts without the enclosing brackets, so several can be passed separated by commas,
// and an empty string means no parts.
MeshData Build(const std::string& parts, bool normalize = false) {
    return BuildMesh({FromJsonText<std::vector<ModelPart>>("[" + parts + "]"), normalize});
}

std::array<MeshVertex, 3> Triangle(const MeshData& mesh, std::size_t index) {
    return {mesh.vertices[mesh.indices[3 * index]], mesh.vertices[mesh.indices[3 * index + 1]],
            mesh.vertices[mesh.indices[3 * index + 2]]};
}

/// Measured from a point off every axis, so a hole or a face turned inwards spoils it.
float Volume(const MeshData& mesh) {
    const Vec3 eye(3, 5, 7);
    float volume = 0;
    for (std::size_t i = 0; i < mesh.TriangleCount(); ++i) {
        const auto [a, b, c] = Triangle(mesh, i);
        // The signed volume of the tetrahedron between the eye and the triangle. Over a closed
        // mesh, what lies outside the shape cancels out, wherever the eye is.
        volume += glm::dot(a.position - eye, glm::cross(b.position - a.position, c.position - a.position)) / 6;
    }
    return volume;
}

// The direction must have length 1 for the result to be a distance. A mesh without vertices gives
// the lowest float.
float Reach(const MeshData& mesh, Vec3 direction) {
    float reach = std::numeric_limits<float>::lowest();
    for (const MeshVertex& vertex : mesh.vertices) {
        reach = std::max(reach, glm::dot(vertex.position, direction));
    }
    return reach;
}

TEST(MeshBuilder, EveryShapeIsClosedAndFacesOutwards) {
    // Expected volumes come from geometry: taper 0 makes a cone, 1 * 1 * 3 * Pi / 3 = Pi; a
    // quarter of the torus is 2 * Pi * Pi * 2 * 1 / 4; the L-shaped outline has area 3, times 2.
    // In the last case three unit boxes at scale 2 make 24, and mirroring across two axes makes
    // four times that, 96.
    const std::pair<std::string, float> cases[] = {
        {R"({"shape": "Sphere", "size": [2, 4, 2], "sides": 48})", 8 * Pi / 3},
        {R"({"shape": "Box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "Box", "size": [2, 0.5, 2], "bevel": 0.24, "smooth": 8})", 1.79f},
        {R"({"shape": "Cylinder", "size": [2, 3, 2], "taper": 0, "sides": 48})", Pi},
        {R"({"shape": "Torus", "radius": 2, "thickness": 2, "sides": 48, "rings": 32, "arc": 90})", Pi * Pi},
        {R"({"shape": "Lathe", "outline": [[0, 0], [1, 0], [1, 2], [0, 2]], "sides": 24, "arc": 180})", Pi},
        {R"({"shape": "Extrusion", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "thickness": 2})", 6},
        {R"({"shape": "Tube", "path": [[0, 0, 0], [0, 0, 5]], "radii": [1], "sides": 48})", 5.4f * Pi},
        {R"({"parts": [{"shape": "Box", "position": [3, 0, 1], "repeat": 3}], "scale": 2, "mirror": "XZ"})", 96},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        const MeshData mesh = Build(part);
        // The 2 % leave room for flat facets, which cut a little off curved shapes.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f);
        for (std::size_t i = 0; i < mesh.TriangleCount(); ++i) {
            const auto [a, b, c] = Triangle(mesh, i);
            // The winding must agree with the normal. A triangle without area fails as well, since
            // its cross product is zero.
            ASSERT_GT(glm::dot(a.normal, glm::cross(b.position - a.position, c.position - a.position)), 0);
        }
    }
}

TEST(MeshBuilder, CurvesAreShadedSmoothAndEdgesSharp) {
    for (const MeshVertex& vertex : Build(R"({"shape": "Sphere", "bands": ["#FF0000", "#0000FF"]})").vertices) {
        EXPECT_GT(glm::dot(vertex.normal, glm::normalize(vertex.position)), 0.99f);
    }
    for (const MeshVertex& vertex : Build(R"({"shape": "Box"})").vertices) {
        // On a unit box each face is 0.5 from the centre. Normals averaged at a corner would give
        // about 0.87.
        EXPECT_NEAR(glm::dot(vertex.normal, vertex.position), 0.5f, 1e-5f);
    }
}

TEST(MeshBuilder, BandsMeetWithoutBleeding) {
    const MeshData mesh = Build(R"({"shape": "Sphere", "rings": 6, "bands": ["#FF0000", "#0000FF"]})");
    for (std::size_t i = 0; i < mesh.TriangleCount(); ++i) {
        const auto [a, b, c] = Triangle(mesh, i);
        // The bands meet at y = 0, so the sum of the corners' heights tells which one a triangle
        // is in. Vertices on the seam cannot be shared, or a colour would blend across it.
        const Vec3 color = (a.position + b.position + c.position).y < 0 ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        EXPECT_TRUE(a.color == color && b.color == color && c.color == color);
    }
}

TEST(MeshBuilder, APartIsTurnedThenMovedThenRepeated) {
    const MeshData mesh = Build(R"({"shape": "Box", "size": [4, 2, 2], "rotation": [0, 0, 90], "position": [10, 0, 0],
                                    "repeat": 3, "step": [0, 0, 5]})");
    // Turned by 90 degrees the box is 2 wide and 4 high, so x reaches 10 + 1 and y reaches 2.
    // Moving before turning would have swung the offset onto y. The third copy is at z = 10 and
    // reaches 11.
    EXPECT_NEAR(Reach(mesh, {1, 0, 0}), 11, 1e-4f);
    EXPECT_NEAR(Reach(mesh, {0, 1, 0}), 2, 1e-4f);
    EXPECT_NEAR(Reach(mesh, {0, 0, 1}), 11, 1e-4f);
}

TEST(MeshBuilder, ToysAreCentredAndBroughtToOneSize) {
    const MeshData ball = Build(R"({"shape": "Sphere", "size": 7, "sides": 40, "position": [3, 4, 5]})", true);
    EXPECT_NEAR(Reach(ball, {0, 1, 0}), 0.5f, 0.01f);
    EXPECT_NEAR(Reach(ball, {0, -1, 0}), 0.5f, 0.01f);
    // A long thin shape is limited by its length, here to MaxToyLength, and being centred it
    // reaches half of that.
    EXPECT_NEAR(Reach(Build(R"({"shape": "Box", "size": [9, 1, 1]})", true), {1, 0, 0}), MaxToyLength / 2, 1e-4f);
}

TEST(MeshBuilder, AFaultNamesItsPart) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "at least one shape"},
        {R"({"shape": "Box"}, {"parts": [{"shape": "Lathe"}]})", "parts[1]: parts[0]: a lathe needs"},
        {R"({"shape": "Tube", "path": [[0, 0, 0], [0, 0, 0]], "radii": [1]})", "repeats a point"},
        {R"({"shape": "Extrusion", "outline": [[0, 0], [1, 1], [1, 0], [0, 1]]})", "crosses itself"},
        {R"({"shape": "Box", "bevel": 0.5})", "bevel"},
        {R"({"shape": "Sphere", "size": [1, 0, 1]})", "above 0"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Build(fault.first); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(fault.second)));
    }
}

TEST(Hull, KeepsOnlyTheCornersOfABoxAndIgnoresWhatIsInside) {
    // The sphere of radius 0.5 lies wholly inside the box, whose corners are at distance sqrt(3).
    // Corners repeated for each flat face must be merged to leave 8.
    const auto hull = BuildHull(Build(R"({"shape": "Box", "size": 2}, {"shape": "Sphere"})"));
    ASSERT_EQ(hull.size(), 8u);
    for (const Vec3 point : hull) {
        EXPECT_NEAR(glm::length(point), std::sqrt(3.0f), 1e-4f);
    }
}

}  // namespace
}  // namespace Engine
