#include "engine/render/drawing/ShadowMap.h"

#include "engine/render/gl/State.h"

#include <glm/gtc/matrix_transform.hpp>

#include <limits>

namespace Engine {
namespace {

constexpr float Margin = 1.0f;      // world units beyond the view, for casters whose rays slant out of it
constexpr float BlurTexels = 6.0f;  // the width over which `Shaders/ShadowBlur` fades an edge

/// A rectangle of the world's x and z.
struct GroundArea {
    Vec2 Size() const { return max - min; }

    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
};

/// It depends on the camera alone, so shadows do not shimmer as their casters move.
GroundArea GroundInView(const View& view, float height) {
    GroundArea area;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = view.ScreenPointToRay(corner * view.screenSize);
        const Vec3 point = Plane{.point = {0.0f, height, 0.0f}}.Raycast(ray).value_or(ray.At(view.lens.farClip));
        area.min = glm::min(area.min, Vec2(point.x, point.z) - Margin);
        area.max = glm::max(area.max, Vec2(point.x, point.z) + Margin);
    }
    return area;
}

/// Slides a point along the light down to the ground, and keeps its height as depth, the highest nearest.
Mat4 ProjectOntoGround(const GroundArea& area, const Lighting& lighting) {
    const Vec2 slant = Vec2(lighting.keyDirection.x, lighting.keyDirection.z) / -lighting.keyDirection.y;
    const Mat4 slide{{1, 0, 0, 0}, {slant, -1, 0}, {0, 1, 0, 0}, {-slant * lighting.shadowHeights.x, 0, 1}};
    return glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, -lighting.shadowHeights.y,
                           -lighting.shadowHeights.x) *
           slide;
}

void Blur(GpuCache& cache, const Gl::RenderTarget& source, const Gl::RenderTarget& destination, Vec2 step) {
    destination.Bind();
    Gl::State{}.Apply();
    const Gl::Program& program = cache.UseProgram("Shaders/ShadowBlur");
    program.Set("_Step", step);
    cache.DrawFullScreen(program, source.Color());
}

}  // namespace

ShadowMap::ShadowMap(GpuCache& cache, const View& view, const Lighting& lighting, std::span<const VisibleMesh> meshes,
                     int resolution) {
    const GroundArea area = GroundInView(view, lighting.shadowHeights.x);
    worldToShadow = ProjectOntoGround(area, lighting);
    ramp = lighting.shadowRamp / (lighting.shadowHeights.y - lighting.shadowHeights.x);

    const float texelsPerUnit = static_cast<float>(resolution) / std::max(area.Size().x, area.Size().y);
    const IVec2 size = glm::ceil(area.Size() * texelsPerUnit);
    const Gl::RenderTarget& map = cache.Target("ShadowMap", {.size = size, .hasDepth = true});
    const Gl::RenderTarget& scratch = cache.Target("ShadowScratch", {.size = size});

    map.Bind();
    Gl::Clear(Vec4(0.0f), true);
    Gl::State{.depth = Gl::Depth::TestAndWrite, .cullBackFaces = true}.Apply();
    const Gl::Program& program = cache.UseProgram("Shaders/ShadowCaster");
    program.Set("_WorldToShadow", worldToShadow);
    for (const VisibleMesh& mesh : meshes) {
        mesh.Draw(program);
    }

    const Vec2 step = lighting.shadowSoftness / BlurTexels / area.Size();
    Blur(cache, map, scratch, {step.x, 0.0f});
    Blur(cache, scratch, map, {0.0f, step.y});
    texture = &map.Color();
}

void ShadowMap::ApplyTo(const Gl::Program& program) const {
    program.Set("_WorldToShadow", worldToShadow);
    program.Set("_ShadowRamp", ramp);
    program.Set("_ShadowMap", *texture);
}

}  // namespace Engine
