#pragma once

#include "level/presentation/outline/BlurPasses.h"

namespace Quarn::Pellando {

/// Draws the objects of some layers into a texture, all with one material, and confines the passes after it to
/// their surroundings.
class CustomRenderObjectsPass : public Engine::RenderPass {
public:
    CustomRenderObjectsPass(const RenderSettings& settings, std::string destination);

    bool HasObjectsIn(const Engine::RenderFrame& frame) const;
    void Execute(Engine::RenderContext& context) const override;

private:
    std::string destination;
    Engine::MeshFilter filter;
    Engine::Material overrideMaterial;
    bool useDepth;
    float margin;
};

/// Lays the outline material over the camera's picture, and ends the confinement.
class OutlinePass : public Engine::RenderPass {
public:
    explicit OutlinePass(const OutlineSettings& settings)
        : RenderPass(settings.renderPassEvent), material(settings.outlineMaterial) {}

    void Execute(Engine::RenderContext& context) const override;

private:
    Engine::Material material;
};

/// Outlines the objects of some layers: their silhouette is blurred, and the line is what spills over its edge.
class OutlineFeature : public Engine::RenderFeature {
public:
    void AfterRead() { Create(); }
    void AddRenderPasses(const Engine::RenderFrame& frame,
                         std::vector<const Engine::RenderPass*>& queue) const override;

private:
    void Create();

    RenderSettings renderSettings;
    DualFilteringBlurSettings dualFilterBlurSettings;
    OutlineSettings outlineSettings;
    std::string renderTextureName = "_OutlineRenderTexture";
    std::string bluredTextureName = "_OutlineBluredTexture";

    std::optional<CustomRenderObjectsPass> renderPass;
    std::optional<DualFilteringBlurPass> blurPass;
    std::optional<OutlinePass> outlinePass;

    ENGINE_FIELDS(OutlineFeature, (), renderSettings, dualFilterBlurSettings, outlineSettings, renderTextureName,
                  bluredTextureName);
};

}  // namespace Quarn::Pellando
