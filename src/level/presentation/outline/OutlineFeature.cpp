/*
 * Builds the three passes of the outline and queues them for frames that have something to
 * outline. The passes hand their work on through textures known by name: the first draws the
 * silhouettes, the blur reads them and writes a second texture, and the last draws the outline
 * material over the full screen.
 */
#include "level/presentation/outline/OutlineFeature.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderFrame.h"

namespace Quarn::Pellando {

ENGINE_REGISTER(Engine::RenderFeature, OutlineFeature);

CustomRenderObjectsPass::CustomRenderObjectsPass(const RenderSettings& settings, std::string destination)
    : RenderPass(settings.renderPassEvent),
      destination(std::move(destination)), filter{settings.renderQueueRange, settings.layerMask},
      overrideMaterial(settings.overrideMaterial), useDepth(settings.useDepth), margin(settings.margin) {}

bool CustomRenderObjectsPass::HasObjectsIn(const Engine::RenderFrame& frame) const {
    return std::ranges::any_of(frame.meshes,
                               [this](const Engine::MeshInstance& mesh) { return filter.Accepts(mesh.look.layer); });
}

void CustomRenderObjectsPass::Execute(Engine::RenderContext& context) const {
    using DepthSource = Engine::RenderContext::DepthSource;
    context.GetTemporary(destination, context.CameraSize(), true);
    context.SetTarget(destination, useDepth ? DepthSource::Camera : DepthSource::Own);
    // The camera's depth must survive, as it tells which parts are hidden; only a depth buffer of
    // the pass's own starts afresh.
    context.Clear(!useDepth);
    context.DrawMeshes(filter, overrideMaterial);
    context.Confine(filter, margin);
}

void OutlinePass::Execute(Engine::RenderContext& context) const {
    context.DrawFullScreen(material);
    // Lifted only after the full-screen draw, so that draw is still confined.
    context.Unconfine();
}

void OutlineFeature::Create() {
    renderPass.emplace(renderSettings, renderTextureName);
    blurPass.emplace(dualFilterBlurSettings, renderTextureName, bluredTextureName);
    outlinePass.emplace(outlineSettings);
}

void OutlineFeature::AddRenderPasses(const Engine::RenderFrame& frame,
                                     std::vector<const Engine::RenderPass*>& queue) const {
    // Create fills all three optionals together, so testing the first covers the others. The queue
    // gets pointers into this feature, which another Create would invalidate.
    if (renderPass && renderPass->HasObjectsIn(frame)) {
        queue.insert(queue.end(), {&*renderPass, &*blurPass, &*outlinePass});
    }
}

}  // namespace Quarn::Pellando
