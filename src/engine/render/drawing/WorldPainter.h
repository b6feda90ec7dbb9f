#pragma once

#include "engine/render/QualitySettings.h"
#include "engine/render/drawing/ContactShadows.h"
#include "engine/render/drawing/ScreenArea.h"
#include "engine/render/passes/RenderPass.h"

namespace Engine {

/// Draws a frame of the world with OpenGL: meshes and their shadows, then billboards between the render passes,
/// all laid over the background.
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
    void DropTargets() { cache.DropTargets(); }
    /// Lets go of the meshes that nothing shows any more. Painting does this first.
    void DropDeadMeshes() { cache.DropDeadMeshes(); }

private:
    void PaintOpaques(const RenderFrame& frame, std::span<const VisibleMesh> meshes, bool withShadows,
                      const Gl::RenderTarget& target);
    enum class Layer {
        Alone,   // over whatever the target holds
        Behind,  // where no mesh lies
        Under,   // where no mesh lies, and under what passes and billboards have laid over the picture
    };
    void PaintBackground(const RenderFrame& frame, const Gl::RenderTarget& target, Layer layer,
                         std::optional<glm::ivec4> scissor = std::nullopt);
    /// Gives where they lie on the screen.
    ScreenArea PaintBillboards(const RenderFrame& frame);

    GpuCache cache;
    ContactShadows shadows;
    Gl::Geometry billboardGeometry;
};

}  // namespace Engine
