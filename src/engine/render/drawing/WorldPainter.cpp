/*
 * Paints a frame in layers, redoing only what has changed. Meshes marked still and the background
 * go into a layer that is kept until something it depends on differs; each frame copies it, colour
 * and depth, and draws moving meshes, contact shadows, render passes and billboards over it. Along
 * the way it gathers the area these may have changed. With the edge filter on, only that area is
 * filtered anew, and the rest comes from a filtered copy of the still layer. The steps share the
 * cache's named targets, so names and descriptions must agree between them.
 */
#include "engine/render/drawing/WorldPainter.h"

#include "engine/render/drawing/PassRunner.h"
#include "engine/render/gl/State.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Engine {
namespace {

constexpr int EdgeFilterReach = 2;  // pixels beyond what was drawn that the edge filter may change

struct BillboardVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;  // premultiplied
};

/// Where the meshes may lie on the screen: their boxes seen from the camera.
ScreenArea AreaOf(std::span<const VisibleMesh> meshes, const View& view) {
    ScreenArea area;
    for (const VisibleMesh& mesh : meshes) {
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose low or high on each axis: 5 is binary 101, so high
            // x, low y and high z.
            const Vec3 local =
                glm::mix(mesh.gpu->lowest, mesh.gpu->highest, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
            const Vec3 onScreen = view.WorldToScreenPoint(mesh.instance->transform * Vec4(local, 1.0f));
            if (onScreen.z < view.lens.nearClip) {
                area.AddEverything();  // a corner behind the camera projects to nowhere useful
                return area;
            }
            area.Add(Vec2(onScreen));
        }
    }
    return area;
}

/// The shaders light with squared colours.
Vec3 LightOf(Color color) {
    // Squares each channel, so 0.5 becomes 0.25, and drops alpha.
    return Vec3(color.ToVec4() * color.ToVec4());
}

void ApplyLighting(const Gl::Program& program, const Lighting& lighting, const View& view) {
    // Lights are described by the way they shine, while the shader is given the way back to them.
    // The direction must not be zero, since it is normalized.
    const Vec3 toKey = -glm::normalize(lighting.keyDirection);
    // One direction serves the whole picture instead of one for each pixel, so the halfway vector
    // can be worked out here once.
    const Vec3 toCamera = view.rotation * Vec3(0.0f, 0.0f, -1.0f);
    program.Set("_ToKey", toKey);
    program.Set("_ToCamera", toCamera);
    program.Set("_Halfway", glm::normalize(toKey + toCamera));
    program.Set("_KeyColor", LightOf(lighting.keyColor));
    program.Set("_ToFill", -glm::normalize(lighting.fillDirection));
    program.Set("_FillColor", LightOf(lighting.fillColor));
    program.Set("_SkyColor", LightOf(lighting.skyColor));
    program.Set("_GroundColor", LightOf(lighting.groundColor));
}

}  // namespace

// The attributes mirror BillboardVertex in count and offset, and must change with it. The geometry
// is filled anew whenever billboards are painted, hence the stream usage.
WorldPainter::WorldPainter(Resources& content)
    : cache(content), billboardGeometry(sizeof(BillboardVertex),
                                        {{3, offsetof(BillboardVertex, position)},
                                         {2, offsetof(BillboardVertex, uv)},
                                         {4, offsetof(BillboardVertex, color)}},
                                        Gl::Geometry::Usage::Stream) {}

void WorldPainter::Paint(const RenderFrame& frame, const Options& options, const Gl::RenderTarget& destination) {
    // Comes before any mesh is looked up, while nothing here points into the cache yet.
    cache.DropDeadMeshes();
    const IVec2 size = destination.Size();
    const std::vector<VisibleMesh> meshes = FindVisibleMeshes(frame, cache);
    std::vector<VisibleMesh> still;
    std::vector<VisibleMesh> moving;
    // Both halves keep the order nearest first.
    std::ranges::partition_copy(meshes, std::back_inserter(still), std::back_inserter(moving),
                                [](const VisibleMesh& mesh) { return mesh.instance->look.isStill; });
    const bool filterEdges = options.quality.antiAliasing == AntiAliasing::EdgeFilter;
    const Gl::RenderTarget& stillLayer = PaintStill(frame, still, filterEdges, size);

    // The frame starts as the still layer, colour and depth, and what moves is drawn over it.
    const Gl::RenderTarget& picture = cache.Target("Camera", {.size = size, .hasDepth = true});
    stillLayer.CopyPartTo(picture, {0, 0, size}, true);
    ScreenArea drawn;
    if (frame.view) {
        PaintLit(frame, moving);
        drawn.Add(AreaOf(moving, *frame.view));
        // Only a light that shines downwards can slide a shadow onto the floor. All meshes are
        // passed, still ones too, since a moving caster may stand on a still floor.
        if (options.quality.contactShadows && frame.lighting.keyDirection.y < 0.0f) {
            drawn.Add(shadows.Paint(cache, *frame.view, frame.lighting, meshes));
        }
    }
    std::vector<const RenderPass*> passes;
    for (const auto& feature : options.pipeline) {
        feature->AddRenderPasses(frame, passes);
    }
    // Named rather than passed on directly because the runner's scene keeps a reference to it.
    const View view = frame.view.value_or(View{});  // a pass finds no mesh to draw without one
    PassRunner runner(cache, {view, meshes, picture, options.globals});
    runner.Run(passes, RenderPassEvent::BeforeRenderingTransparents);
    // A pass may have left a temporary bound.
    picture.Bind();
    drawn.Add(PaintBillboards(frame));
    runner.Run(passes, RenderPassEvent::AfterRenderingTransparents);
    // Read after both runs, as the one runner gathers the area of both.
    drawn.Add(runner.Reached());

    if (!filterEdges) {
        picture.CopyTo(destination);
        return;
    }
    // Away from all that was drawn over the still layer, the filter would give what it gave that layer; a pixel
    // beside what was drawn may take some of it through the filter.
    const glm::ivec4 area = drawn.Pixels(size, EdgeFilterReach);
    // PaintStill filled this target, perhaps many frames ago. The same name and description bring
    // it back with its pixels; any other description would replace it.
    const Gl::RenderTarget& stillFiltered = cache.Target("StillFiltered", {.size = size});
    const IVec2 low(area.x, area.y);
    const IVec2 high = low + IVec2(area.z, area.w);
    // Four strips surround the area: below and above at full width, then left and right at its
    // height. With 800 x 600 pixels and an area of 200 x 100 at (100, 50), they measure 800 x 50,
    // 800 x 450, 100 x 100 and 500 x 100. If nothing was drawn the area is all zeros, and the
    // strip above is the whole screen.
    for (const glm::ivec4 around :
         {glm::ivec4(0, 0, size.x, low.y), glm::ivec4(0, high.y, size.x, size.y - high.y),
          glm::ivec4(0, low.y, low.x, area.w), glm::ivec4(high.x, low.y, size.x - high.x, area.w)}) {
        if (around.z > 0 && around.w > 0) {
            stillFiltered.CopyPartTo(destination, around, false);
        }
    }
    destination.Bind();
    Gl::State{.scissor = area}.Apply();
    cache.DrawFullScreen(cache.UseProgram("Shaders/EdgeFilter"), picture.Color());
}

const Gl::RenderTarget& WorldPainter::PaintStill(const RenderFrame& frame, std::span<const VisibleMesh> meshes,
                                                 bool filtersEdges, IVec2 size) {
    // Holds everything the still layer is drawn from. Whatever else PaintLit or PaintBackground
    // comes to read from the frame must be added here, or the layer would go stale.
    StillContent content{.size = size,
                         .filtersEdges = filtersEdges,
                         .view = frame.view,
                         .lighting = frame.lighting,
                         .background = frame.background,
                         .backdrop = frame.backdrop,
                         .backdropShade = frame.backdropShade};
    for (const VisibleMesh& mesh : meshes) {
        const MeshInstance& instance = *mesh.instance;
        content.meshes.push_back({instance.look.mesh, instance.transform, instance.look.tint, instance.look.gloss});
    }
    const Gl::RenderTarget& layer = cache.Target("Still", {.size = size, .hasDepth = true});
    // A new size also makes the contents differ, so a layer that the cache has just remade is
    // never returned undrawn on that account.
    if (content == stillDrawn) {
        return layer;
    }

    layer.Bind();
    Gl::Clear(Vec4(0.0f), true);
    if (frame.view) {
        PaintLit(frame, meshes);
    }
    PaintBackground(frame, size);
    if (filtersEdges) {
        const Gl::RenderTarget& filtered = cache.Target("StillFiltered", {.size = size});
        // The copy supplies the pixels away from the meshes, where the background stays
        // unfiltered; the filter then overwrites only the meshes' surroundings.
        layer.CopyPartTo(filtered, {0, 0, size}, false);
        const glm::ivec4 area = frame.view ? AreaOf(meshes, *frame.view).Pixels(size, EdgeFilterReach) : glm::ivec4(0);
        if (area.z > 0 && area.w > 0) {
            Gl::State{.scissor = area}.Apply();
            cache.DrawFullScreen(cache.UseProgram("Shaders/EdgeFilter"), layer.Color());
        }
    }
    stillDrawn = std::move(content);
    return layer;
}

void WorldPainter::PaintLit(const RenderFrame& frame, std::span<const VisibleMesh> meshes) {
    // Returning here also spares the view, which is missing only when no mesh was found visible.
    if (meshes.empty()) {
        return;
    }
    Gl::State{.depth = Gl::Depth::TestAndWrite, .cullBackFaces = true}.Apply();
    const Gl::Program& program = cache.UseProgram("Shaders/Lit");
    program.Set("_ViewProjection", frame.view->ViewProjection());
    ApplyLighting(program, frame.lighting, *frame.view);
    for (const VisibleMesh& mesh : meshes) {
        const RenderMesh& look = mesh.instance->look;
        program.Set("_Tint", look.tint.ToVec4());
        program.Set("_Gloss", look.gloss);
        mesh.Draw(program);
    }
}

void WorldPainter::PaintBackground(const RenderFrame& frame, IVec2 size) {
    // Behind the meshes only what none of them covers is shaded, since it lies as far as depth reaches.
    Gl::State{.depth = Gl::Depth::Test}.Apply();
    if (frame.backdrop.empty()) {
        cache.UseProgram("Shaders/Fill", "BEHIND").Set("_Color", frame.background.ToVec4());
        cache.DrawFullScreen();
        return;
    }
    const Gl::Texture& texture = cache.BackdropTexture(frame.backdrop, size);
    const Vec2 scales = Vec2(size) / Vec2(texture.Size());
    const Gl::Program& program = cache.UseProgram("Shaders/Backdrop", "BEHIND");
    program.Set("_Shade", frame.backdropShade);
    // The side with the larger scale shows in full and the other is cropped. A 1080 x 1920 texture
    // on a 1000 x 700 screen has scales of 0.926 and 0.365, so the shares are 1 and 0.39.
    program.Set("_VisibleShare", scales / std::max(scales.x, scales.y));
    cache.DrawFullScreen(program, texture);
}

ScreenArea WorldPainter::PaintBillboards(const RenderFrame& frame) {
    const std::vector<Billboard>& billboards = frame.billboards;
    ScreenArea area;
    if (billboards.empty() || !frame.view) {
        return area;
    }
    constexpr std::array QuadIndices{0U, 1U, 2U, 0U, 2U, 3U};
    std::vector<BillboardVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Billboard& billboard : billboards) {
        for (const std::uint32_t corner : QuadIndices) {
            // Each billboard adds four vertices, so the second one's indices are 4, 5, 6, 4, 6, 7.
            indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
        }
        const Vec4 color = billboard.color.ToVec4();
        // Premultiplied blending keeps one minus alpha of what lies beneath. With alpha 0 all of
        // it stays and the colour is added as light; the colour's own alpha still dims it
        // beforehand.
        const Vec4 premultiplied(Vec3(color) * color.a, billboard.isAdditive ? 0.0f : color.a);
        for (const Vec2 uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
            // The offset lies in the camera's plane and is turned with the camera, so the quad
            // faces it. The picture's v runs downwards, hence the flipped sign for y.
            const Vec2 offset = billboard.center + billboard.xAxis * (uv.x - 0.5f) + billboard.yAxis * (0.5f - uv.y);
            vertices.push_back({billboard.origin + frame.view->rotation * Vec3(offset, 0.0f), uv, premultiplied});
            const Vec3 onScreen = frame.view->WorldToScreenPoint(vertices.back().position);
            if (onScreen.z < frame.view->lens.nearClip) {
                // Unlike AreaOf this goes on, since the remaining vertices are still needed.
                area.AddEverything();
            } else {
                area.Add(Vec2(onScreen));
            }
        }
    }
    billboardGeometry.Upload(vertices, indices);

    const Gl::Program& program = cache.UseProgram("Shaders/Billboard");
    program.Set("_ViewProjection", frame.view->ViewProjection());
    // Joins only neighbours with the same image and depth setting, because blending depends on the
    // order: images A, A, B, A take three draws. The inner loop always takes at least the first
    // billboard, so the outer one moves on.
    for (std::size_t first = 0, end = 0; first < billboards.size(); first = end) {
        const Billboard& batch = billboards[first];
        while (end < billboards.size() && billboards[end].image == batch.image &&
               billboards[end].isBehindSolids == batch.isBehindSolids) {
            ++end;
        }
        Gl::State{.blend = Gl::Blend::Premultiplied, .depth = batch.isBehindSolids ? Gl::Depth::Test : Gl::Depth::Off}
            .Apply();
        program.Set("_MainTex", cache.BillboardTexture(batch.image));
        // Six indices for each billboard: a batch from 2 up to 5 starts at index 12 and draws 18.
        billboardGeometry.Draw(first * QuadIndices.size(), (end - first) * QuadIndices.size());
    }
    return area;
}

}  // namespace Engine
