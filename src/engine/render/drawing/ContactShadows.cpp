#include "engine/render/drawing/ContactShadows.h"

#include "engine/render/gl/State.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

namespace Engine {
namespace {

constexpr float Roundness = 0.8f;      // a toy fills this share of its box's reach: less than a box, more than a ball
constexpr float SpreadPerLift = 0.5f;  // world units of extra softness for each unit that the caster's base rises
constexpr float FadingLift = 0.6f;     // a caster that rises this far casts half as dark a shadow

struct ShadowVertex {
    Vec3 position;
    Vec2 offset;  // from the shadow's middle along its two axes, in world units
    Vec3 shape;   // the two half-widths, and the softness of the edge
    float strength;
};

/// Where a caster's shadow falls: an ellipse on the floor, as wide as its box seen along the light.
struct Footprint {
    Vec2 center;
    std::array<Vec2, 2> axes;  // unit length
    Vec2 halfWidths;
    float lift;  // of the caster's base above the floor
};

Footprint FootprintOf(const VisibleMesh& mesh, const Lighting& lighting) {
    const Vec3 light = lighting.keyDirection;
    const Vec2 slide = Vec2(light.x, light.z) / -light.y;
    const Mat4& transform = mesh.instance->transform;

    std::array<Vec2, 8> points{};
    float lowest = std::numeric_limits<float>::max();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local =
            glm::mix(mesh.gpu->lowest, mesh.gpu->highest, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
        const Vec3 world = transform * Vec4(local, 1.0f);
        points[corner] = Vec2(world.x, world.z) + slide * (world.y - lighting.groundHeight);
        lowest = std::min(lowest, world.y);
    }

    Vec2 center(0.0f);
    for (const Vec2 point : points) {
        center += point / 8.0f;
    }
    // The corners' spread about the middle: along a box's own axes, its half-widths squared.
    glm::mat2 spread(0.0f);
    for (const Vec2 point : points) {
        spread += glm::outerProduct(point - center, point - center) / 8.0f;
    }
    const float angle = 0.5f * std::atan2(2.0f * spread[0][1], spread[0][0] - spread[1][1]);
    const Vec2 along(std::cos(angle), std::sin(angle));
    const Vec2 across(-along.y, along.x);
    const auto deviation = [&spread](Vec2 axis) { return std::sqrt(glm::dot(axis, spread * axis)); };
    return {center,
            {along, across},
            Roundness * Vec2(deviation(along), deviation(across)),
            std::max(lowest - lighting.groundHeight, 0.0f)};
}

/// Seen from above, the ground that shadows fall on: the hull of the boxes of the meshes that cast none, counter-
/// clockwise on the floor's x and z. Fewer than three corners when there is no such mesh, or it has no area from above.
std::vector<Vec2> GroundOf(std::span<const VisibleMesh> meshes) {
    std::vector<Vec2> points;
    for (const VisibleMesh& mesh : meshes) {
        if (mesh.instance->look.castsShadow) {
            continue;
        }
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local =
                glm::mix(mesh.gpu->lowest, mesh.gpu->highest, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
            const Vec3 world = mesh.instance->transform * Vec4(local, 1.0f);
            points.emplace_back(world.x, world.z);
        }
    }
    if (points.empty()) {
        return points;
    }
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.0f;
    };
    // The lower chain from left to right, then the upper one back.
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t chainStart = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= chainStart + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();  // the next chain begins there
        std::ranges::reverse(points);
    }
    return hull;
}

/// A shadow's quad cut down to the part of it that lies over `ground`: as it stood without any ground.
std::vector<ShadowVertex> OnGround(std::vector<ShadowVertex> polygon, std::span<const Vec2> ground) {
    for (std::size_t edge = 0; edge < ground.size() && !polygon.empty(); ++edge) {
        const Vec2 from = ground[edge];
        const Vec2 to = ground[(edge + 1) % ground.size()];
        const auto inside = [&](const ShadowVertex& vertex) {
            return (to.x - from.x) * (vertex.position.z - from.y) - (to.y - from.y) * (vertex.position.x - from.x);
        };
        std::vector<ShadowVertex> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ShadowVertex& a = polygon[i];
            const ShadowVertex& b = polygon[(i + 1) % polygon.size()];
            const float insideA = inside(a);
            const float insideB = inside(b);
            if (insideA >= 0.0f) {
                kept.push_back(a);
            }
            if ((insideA >= 0.0f) != (insideB >= 0.0f)) {
                // Both the place and the offset from the shadow's middle are affine across the quad.
                const float t = insideA / (insideA - insideB);
                ShadowVertex between = a;
                between.position = glm::mix(a.position, b.position, t);
                between.offset = glm::mix(a.offset, b.offset, t);
                kept.push_back(between);
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

std::vector<ShadowVertex> ShadowOf(const Footprint& footprint, const Lighting& lighting) {
    const float softness = lighting.shadowSoftness + SpreadPerLift * footprint.lift;
    const Vec3 shape(footprint.halfWidths, softness);
    const float strength = 1.0f / (1.0f + footprint.lift / FadingLift);
    const Vec2 reach = footprint.halfWidths + softness;

    std::vector<ShadowVertex> quad;
    for (const Vec2 sign : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec2 offset = sign * reach;
        const Vec2 ground = footprint.center + footprint.axes[0] * offset.x + footprint.axes[1] * offset.y;
        quad.push_back({{ground.x, lighting.groundHeight, ground.y}, offset, shape, strength});
    }
    return quad;
}

}  // namespace

ContactShadows::ContactShadows()
    : geometry(sizeof(ShadowVertex),
               {{3, offsetof(ShadowVertex, position)},
                {2, offsetof(ShadowVertex, offset)},
                {3, offsetof(ShadowVertex, shape)},
                {1, offsetof(ShadowVertex, strength)}},
               Gl::Geometry::Usage::Stream) {}

ScreenArea ContactShadows::Paint(GpuCache& cache, const View& view, const Lighting& lighting,
                                 std::span<const VisibleMesh> meshes) {
    const std::vector<Vec2> ground = GroundOf(meshes);
    if (ground.size() < 3) {
        return {};  // no floor in sight, or one seen edge on: nothing to fall on
    }
    std::vector<ShadowVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const VisibleMesh& mesh : meshes) {
        if (!mesh.instance->look.castsShadow) {
            continue;
        }
        std::vector<ShadowVertex> shadow = ShadowOf(FootprintOf(mesh, lighting), lighting);
        shadow = OnGround(std::move(shadow), ground);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (std::uint32_t corner = 2; corner < shadow.size(); ++corner) {
            indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        }
        vertices.insert(vertices.end(), shadow.begin(), shadow.end());
    }
    ScreenArea area;
    if (indices.empty()) {
        return area;
    }
    for (const ShadowVertex& vertex : vertices) {
        const Vec3 onScreen = view.WorldToScreenPoint(vertex.position);
        if (onScreen.z < view.lens.nearClip) {
            area.AddEverything();  // a corner behind the camera projects to nowhere useful
            break;
        }
        area.Add(Vec2(onScreen));
    }
    geometry.Upload(vertices, indices);

    Gl::State{.blend = Gl::Blend::Multiply, .depth = Gl::Depth::TestRedrawn}.Apply();
    const Gl::Program& program = cache.UseProgram("Shaders/ContactShadow");
    program.Set("_ViewProjection", view.ViewProjection());
    program.Set("_ShadowColor", Vec3(lighting.shadowColor.ToVec4()));
    geometry.Draw();
    return area;
}

}  // namespace Engine
