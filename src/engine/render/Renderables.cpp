/*
 * Subscribes components to the renderer's collecting event while they are enabled, so each drawn
 * frame asks them for their part.
 */
#include "engine/render/Renderables.h"

#include "engine/render/Renderer.h"
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/ModelRecipe.h"

namespace Engine {

ENGINE_COMPONENT(MeshRenderer);
ENGINE_COMPONENT(LightRig);
ENGINE_COMPONENT(Backdrop);

void Renderable::OnEnable() {
    KeepWhileEnabled(renderer->Collecting.Subscribe(this, &Renderable::AddTo));
}

void MeshRenderer::Awake() {
    // Built once here; the frames then share it by pointer.
    if (model) {
        look.mesh = std::make_shared<MeshData>(BuildMesh(*model));
    }
}

void MeshRenderer::AddTo(RenderFrame& frame) const {
    if (look.mesh) {
        MeshInstance& instance = frame.meshes.emplace_back(MeshInstance{look, GetObject().LocalToWorld()});
        // Set on the frame's copy, so a change of layer shows in the next frame.
        instance.look.layer = GetObject().Layer();
    }
}

}  // namespace Engine
