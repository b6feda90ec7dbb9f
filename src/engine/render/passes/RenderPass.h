#pragma once

#include "engine/render/passes/Material.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct RenderFrame;

/// When in a frame a pass runs. The meshes come before both.
ENGINE_DEFINE_ENUM(RenderPassEvent, BeforeRenderingTransparents, AfterRenderingTransparents);

/// Meshes are opaque; billboards are transparent.
ENGINE_DEFINE_ENUM(RenderQueueRange, Opaque, Transparent, All);

/// Picks meshes by queue and by the names of their layers.
struct MeshFilter {
    bool Accepts(const std::string& layer) const {
        return queues != RenderQueueRange::Transparent && std::ranges::find(layers, layer) != layers.end();
    }

    RenderQueueRange queues = RenderQueueRange::Opaque;
    std::vector<std::string> layers;
};

/// What a render pass can do. Temporary textures go by name, under which every shader can sample them until the
/// frame ends.
class RenderContext {
public:
    enum class DepthSource { Own, Camera };

    virtual ~RenderContext() = default;

    virtual IVec2 CameraSize() const = 0;
    /// 8-bit RGBA with bilinear filtering; what it holds at first is undefined.
    virtual void GetTemporary(const std::string& name, IVec2 size, bool hasDepth) = 0;
    /// Every pass starts with the camera's picture as its target.
    virtual void SetTarget(const std::string& name, DepthSource depth) = 0;
    /// The colour becomes transparent black.
    virtual void Clear(bool alsoDepth) = 0;
    /// Draws the visible meshes that pass the filter, nearest first.
    virtual void DrawMeshes(const MeshFilter& filter, const Material& material) = 0;
    /// Blends the material over the whole target.
    virtual void DrawFullScreen(const Material& material) = 0;
    /// Fills `destination` with a pass of the material, which samples `source` as `_MainTex`.
    virtual void Blit(const std::string& source, const std::string& destination, const Material& material,
                      int pass) = 0;
    virtual void Copy(const std::string& source, const std::string& destination) = 0;

    /// Until `Unconfine`, blits and full-screen draws work only on the surroundings of these meshes, and a blit leaves
    /// the rest transparent. The margin is a share of the screen's height.
    virtual void Confine(const MeshFilter& filter, float margin) = 0;
    virtual void Unconfine() = 0;
};

/// One extra step in the drawing of a frame.
class RenderPass {
public:
    explicit RenderPass(RenderPassEvent event) : event(event) {}
    virtual ~RenderPass() = default;

    RenderPassEvent Event() const { return event; }
    virtual void Execute(RenderContext& context) const = 0;

private:
    RenderPassEvent event;
};

/// An effect that is made of render passes. Assets name it by its class: see `ENGINE_REGISTER`.
class RenderFeature {
public:
    static constexpr std::string_view JsonDiscriminator = "type";

    virtual ~RenderFeature() = default;

    /// Called for every frame drawn. Passes with the same event run in the order of the queue.
    virtual void AddRenderPasses(const RenderFrame& frame, std::vector<const RenderPass*>& queue) const = 0;
};

/// The features that frames are drawn with.
using RenderPipeline = std::vector<std::shared_ptr<RenderFeature>>;

}  // namespace Engine
