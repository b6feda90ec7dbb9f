#pragma once

#include "engine/render/drawing/ScreenArea.h"
#include "engine/render/drawing/VisibleMeshes.h"
#include "engine/render/gl/State.h"
#include "engine/render/passes/RenderPass.h"

#include <span>

namespace Engine {

/// Carries out the render passes of one frame with OpenGL.
class PassRunner final : public RenderContext {
public:
    /// The frame as far as it is drawn.
    struct Scene {
        const View& view;
        std::span<const VisibleMesh> meshes;
        const Gl::RenderTarget& picture;  // with the meshes' depth
        const std::map<std::string, float>& globals;
    };

    PassRunner(GpuCache& cache, const Scene& scene) : cache(cache), scene(scene) {}

    void Run(std::span<const RenderPass* const> passes, RenderPassEvent event);
    /// Where the passes have drawn on the picture with more than its meshes.
    const ScreenArea& Reached() const { return reached; }

    IVec2 CameraSize() const override { return scene.picture.Size(); }
    void GetTemporary(const std::string& name, IVec2 size, bool hasDepth) override;
    void SetTarget(const std::string& name, DepthSource depth) override;
    void Clear(bool alsoDepth) override;
    void DrawMeshes(const MeshFilter& filter, const Material& material) override;
    void DrawFullScreen(const Material& material) override;
    void Blit(const std::string& source, const std::string& destination, const Material& material, int pass) override;
    void Copy(const std::string& source, const std::string& destination) override;
    void Confine(const MeshFilter& filter, float margin) override;
    void Unconfine() override { confinement.reset(); }

private:
    void Cover(Gl::Blend blend);
    const Gl::Program& Use(const Material& material, int pass);

    GpuCache& cache;
    Scene scene;
    std::map<std::string, const Gl::RenderTarget*> temporaries;
    DepthSource depthSource = DepthSource::Camera;
    IVec2 boundSize{};
    std::optional<std::vector<Rect>> confinement;  // pixels of the camera; none overlaps another
    bool drawsOnPicture = false;
    ScreenArea reached;
};

}  // namespace Engine
