/*
 * Applies a quality level to the renderer and the application, with the pipeline looked up in a
 * map.
 */
#include "level/presentation/quality/QualityLevelApplier.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/render/Renderer.h"

namespace Quarn::Pellando {
namespace {

constexpr int TargetFrameRate = 60;

}  // namespace

const Engine::RenderPipeline* PipelineAssetProvider::TryGetValue(QualityLevel level) const {
    const auto found = assets.find(level);
    return found == assets.end() ? nullptr : &found->second;
}

int QualityLevelApplier::GetQualityLevelIndex(QualityLevel level) {
    // A value outside the enum falls back to Medium here, so the renderer gets a known index.
    return static_cast<int>(level == QualityLevel::Low || level == QualityLevel::High ? level : QualityLevel::Medium);
}

void QualityLevelApplier::SetLevel(QualityLevel level, bool applyExpensiveChanges) {
    renderer->SetQualityLevel(GetQualityLevelIndex(level), applyExpensiveChanges);
    // A level without an entry keeps the pipeline that is already set.
    if (const Engine::RenderPipeline* pipeline = pipelineAssetProvider->TryGetValue(level)) {
        renderer->SetPipeline(*pipeline);
    }
    // The same for every level, and it overrides a rate set earlier, such as the one used for
    // sampling.
    application->SetTargetFrameRate(TargetFrameRate);
    Engine::Log::Info("Graphics: {0} has been applied!", Engine::EnumName(level));
}

}  // namespace Quarn::Pellando
