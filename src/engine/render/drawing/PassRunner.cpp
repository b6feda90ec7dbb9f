/*
 * Lets render passes draw through a small set of calls while it tracks which target is bound,
 * whose depth it uses and which part of the screen may be covered. Run points each pass at the
 * camera's picture first; SetTarget and Blit then move drawing to a temporary, which GetTemporary
 * must have named before. Full-screen drawing ends in Cover, which keeps to the confinement and
 * notes what it touched on the picture. Temporaries and the confinement carry over from one pass
 * to the next.
 */
#include "engine/render/drawing/PassRunner.h"

namespace Engine {
namespace {

/// Joins it with those that it overlaps, since no pixel may be blended twice.
void AddApart(std::vector<Rect>& areas, const Rect& added) {
    // Strictly less, so areas that merely share an edge stay apart: 0 to 10 and 10 to 20 do not
    // overlap.
    const auto met = std::ranges::find_if(areas, [&added](const Rect& area) {
        return glm::all(glm::lessThan(glm::max(area.Min(), added.Min()), glm::min(area.Max(), added.Max())));
    });
    if (met == areas.end()) {
        areas.push_back(added);
        return;
    }
    const Vec2 min = glm::min(met->Min(), added.Min());
    const Rect joined{min, glm::max(met->Max(), added.Max()) - min};
    areas.erase(met);
    // The joined area may now meet others. With 0 to 4 and 6 to 10 present, adding 3 to 7 gives 0
    // to 7, then 0 to 10. Each round removes one area, so it ends.
    AddApart(areas, joined);
}

}  // namespace

void PassRunner::Run(std::span<const RenderPass* const> passes, RenderPassEvent event) {
    for (const RenderPass* pass : passes) {
        if (pass->Event() == event) {
            scene.picture.Bind();
            boundSize = CameraSize();
            depthSource = DepthSource::Camera;
            drawsOnPicture = true;
            pass->Execute(*this);
        }
    }
}

void PassRunner::GetTemporary(const std::string& name, IVec2 size, bool hasDepth) {
    temporaries[name] = &cache.Target(name, {.size = size, .hasDepth = hasDepth});
}

void PassRunner::SetTarget(const std::string& name, DepthSource depth) {
    const Gl::RenderTarget& target = *temporaries.at(name);
    depthSource = depth;
    boundSize = target.Size();
    drawsOnPicture = false;
    target.BindWithDepthOf(depth == DepthSource::Camera ? scene.picture : target);
}

void PassRunner::Clear(bool alsoDepth) {
    Gl::Clear(Vec4(0.0f), alsoDepth);
}

void PassRunner::DrawMeshes(const MeshFilter& filter, const Material& material) {
    Gl::State{.depth = depthSource == DepthSource::Own ? Gl::Depth::TestAndWrite : Gl::Depth::TestRedrawn,
              .cullBackFaces = true}
        .Apply();
    if (drawsOnPicture) {
        reached.AddEverything();  // the material may move the vertices anywhere
    }
    const Gl::Program& program = Use(material, 0);
    program.Set("_ViewProjection", scene.view.ViewProjection());
    for (const VisibleMesh& mesh : scene.meshes) {
        if (filter.Accepts(mesh.instance->look.layer)) {
            mesh.Draw(program);
        }
    }
}

void PassRunner::DrawFullScreen(const Material& material) {
    Use(material, 0);
    Cover(Gl::Blend::Premultiplied);
}

void PassRunner::Blit(const std::string& source, const std::string& destination, const Material& material, int pass) {
    SetTarget(destination, DepthSource::Own);
    // Cover writes only within the confinement, so the rest would keep pixels from an earlier use
    // of the target. Unconfined, it overwrites everything.
    if (confinement) {
        Clear(false);
    }
    GpuCache::SetSource(Use(material, pass), temporaries.at(source)->Color());
    Cover(Gl::Blend::Off);
}

void PassRunner::Copy(const std::string& source, const std::string& destination) {
    temporaries.at(source)->CopyTo(*temporaries.at(destination));
}

void PassRunner::Confine(const MeshFilter& filter, float margin) {
    const View& view = scene.view;
    // Replaces any earlier confinement. If no mesh is accepted the list stays empty and Cover
    // draws nothing, unlike no confinement at all, which means the whole screen.
    confinement.emplace();
    for (const VisibleMesh& mesh : scene.meshes) {
        if (filter.Accepts(mesh.instance->look.layer)) {
            const Rect area = view.ScreenBounds(mesh.instance->transform[3], mesh.radius);
            // The margin is a share of the screen's height: 0.01 of 1080 pixels reaches 10.8
            // pixels to each side.
            const float reach = margin * view.screenSize.y;
            AddApart(*confinement, {area.position - reach, area.size + 2.0f * reach});
        }
    }
}

void PassRunner::Cover(Gl::Blend blend) {
    const Vec2 scale = Vec2(boundSize) / Vec2(CameraSize());
    for (const Rect& area : confinement.value_or(std::vector{Rect{Vec2(0.0f), CameraSize()}})) {
        if (drawsOnPicture) {
            reached.Add(area);
        }
        const IVec2 min = glm::round(area.Min() * scale);
        // Both edges are rounded rather than the size, so areas that share an edge neither overlap
        // nor leave a gap. From 10.4 to 20.6 at full size covers 10 to 21.
        Gl::State{.blend = blend, .scissor = glm::ivec4(min, IVec2(glm::round(area.Max() * scale)) - min)}.Apply();
        cache.DrawFullScreen();
    }
}

const Gl::Program& PassRunner::Use(const Material& material, int pass) {
    const Gl::Program& program = cache.UseProgram(material.shader, "PASS_" + std::to_string(pass));
    program.Set("_ScreenSize", Vec2(CameraSize()));
    // Later values win where names clash: globals, then temporaries, then the material's floats
    // and colors.
    for (const auto& [name, value] : scene.globals) {
        program.Set(name, value);
    }
    for (const auto& [name, target] : temporaries) {
        program.Set(name, target->Color());
    }
    for (const auto& [name, value] : material.floats) {
        program.Set(name, value);
    }
    for (const auto& [name, color] : material.colors) {
        program.Set(name, color.ToVec4());
    }
    return program;
}

}  // namespace Engine
