#pragma once

#include "engine/inject/Injected.h"
#include "engine/render/passes/RenderPass.h"

namespace Engine {
class Application;
class Renderer;
}  // namespace Engine

namespace Quarn::Pellando {

/// The value is also the index of the engine's quality level.
ENGINE_DEFINE_ENUM(QualityLevel, Low, Medium, High);

/// The render pipeline of each quality level.
struct PipelineAssetProvider {
    const Engine::RenderPipeline* TryGetValue(QualityLevel level) const;

    std::map<QualityLevel, Engine::RenderPipeline> assets;

    ENGINE_FIELDS(PipelineAssetProvider, (), assets);
};

/// Switches the engine, the render pipeline and the frame rate to a quality level.
class QualityLevelApplier {
public:
    static int GetQualityLevelIndex(QualityLevel level);

    void SetLevel(QualityLevel level, bool applyExpensiveChanges);

private:
    Engine::Injected<PipelineAssetProvider> pipelineAssetProvider;
    Engine::Injected<Engine::Renderer> renderer;
    Engine::Injected<Engine::Application> application;
};

}  // namespace Quarn::Pellando
