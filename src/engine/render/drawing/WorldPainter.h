#pragma once

#include "engine/render/QualitySettings.h"
#include "engine/render/drawing/ContactShadows.h"
#include "engine/render/drawing/ScreenArea.h"
#include "engine/render/passes/RenderPass.h"

namespace Engine {

/// Draws a frame of the world with OpenGL: meshes and their shadows, then billboards between the render passes,
/// all laid over the background. What stays still (the background and the meshes marked so) is drawn once into a
/// layer of its own with its depth, and each frame starts as a copy of that layer.
class WorldPainter {
public:
    struct Options {
        const QualitySettings& quality;
        const RenderPipeline& pipeline;
        const std::map<std::string, float>& globals;
    };

    explicit WorldPainter(Resources& content);

    /// Fills the whole of `destination`, and leaves it bound.
    void Paint(const RenderFrame& frame, const Options& options, const Gl::RenderTarget& destination);
    void DropTargets() {
        cache.DropTargets();
        stillDrawn.reset();
    }
    /// Lets go of the meshes that nothing shows any more. Painting does this first.
    void DropDeadMeshes() { cache.DropDeadMeshes(); }

private:
    /// All that the still layer shows, to tell when it has to be drawn again.
    struct StillContent {
        struct Mesh {
            std::weak_ptr<const MeshData> data;
            Mat4 transform;
            Color tint;
            float gloss;

            bool operator==(const Mesh& other) const {
                return !data.owner_before(other.data) && !other.data.owner_before(data) &&
                       transform == other.transform && tint == other.tint && gloss == other.gloss;
            }
        };

        IVec2 size{};
        bool filtersEdges = false;
        std::optional<View> view;
        Lighting lighting;
        Color background;
        std::string backdrop;
        float backdropShade = 0.0f;
        std::vector<Mesh> meshes;

        bool operator==(const StillContent&) const = default;
    };

    /// The still layer, drawn again only if what it shows has changed. With `filtersEdges` the target
    /// "StillFiltered" holds its colour with the edges filtered where its meshes lie, and as it is elsewhere.
    const Gl::RenderTarget& PaintStill(const RenderFrame& frame, std::span<const VisibleMesh> meshes, bool filtersEdges,
                                       IVec2 size);
    void PaintLit(const RenderFrame& frame, std::span<const VisibleMesh> meshes);
    void PaintBackground(const RenderFrame& frame, IVec2 size);
    /// Gives where they lie on the screen.
    ScreenArea PaintBillboards(const RenderFrame& frame);

    GpuCache cache;
    ContactShadows shadows;
    Gl::Geometry billboardGeometry;
    std::optional<StillContent> stillDrawn;
};

}  // namespace Engine
