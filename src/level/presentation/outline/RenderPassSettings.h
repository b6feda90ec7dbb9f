#pragma once

#include "engine/render/passes/RenderPass.h"

namespace Quarn::Pellando {

/// What the settings of every render pass have.
struct RenderPassSettings {
    Engine::RenderPassEvent renderPassEvent = Engine::RenderPassEvent::BeforeRenderingTransparents;

    ENGINE_FIELDS(RenderPassSettings, (), renderPassEvent);
};

/// Which objects are drawn into a texture of their own, and how.
struct RenderSettings : RenderPassSettings {
    Engine::Material overrideMaterial;
    Engine::RenderQueueRange renderQueueRange = Engine::RenderQueueRange::Opaque;
    std::vector<std::string> layerMask;
    bool useDepth = false;  // leaves out the parts that other objects hide
    float margin = 1.0f;    // how far around the objects the later passes reach, as a share of the screen's height

    ENGINE_FIELDS(RenderSettings, (RenderPassSettings), overrideMaterial, renderQueueRange, layerMask, useDepth,
                  margin);
};

struct DualFilteringBlurSettings : RenderPassSettings {
    Engine::Material blurMaterial;
    int levelsCount = 1;  // each one doubles the blur's width
    float offset = 1.0f;

    ENGINE_FIELDS(DualFilteringBlurSettings, (RenderPassSettings), blurMaterial, levelsCount, offset);
};

struct BlurSettings : RenderPassSettings {
    Engine::Material blurMaterial;
    int downSample = 1;  // how many times the size is halved
    int passesCount = 1;
    float offset = 1.0f;

    ENGINE_FIELDS(BlurSettings, (RenderPassSettings), blurMaterial, downSample, passesCount, offset);
};

struct OutlineSettings : RenderPassSettings {
    Engine::Material outlineMaterial;

    ENGINE_FIELDS(OutlineSettings, (RenderPassSettings), outlineMaterial);
};

}  // namespace Quarn::Pellando
