/*
 * Blurs a source texture into a destination in one of two ways. The dual filter walks down a chain
 * of ever smaller temporary textures and back up, while the other pass stays at one reduced size
 * and swaps two textures. Both request their textures before the first blit, and both put the
 * offset into their material once, at construction.
 */
#include "level/presentation/outline/BlurPasses.h"

#include <fmt/format.h>

namespace Quarn::Pellando {
namespace {

constexpr int DownPass = 0;
constexpr int UpPass = 1;

std::string TempTexture(int index) {
    return fmt::format("_TempBlurTexture{0}", index);
}

// Each shift halves both sides, rounding down, and the floor of 1 keeps a side from reaching zero:
// 5 x 3 halved twice gives 1 x 1.
Engine::IVec2 Halved(Engine::IVec2 size, int times) {
    return glm::max(size >> times, 1);
}

Engine::Material WithOffset(Engine::Material material, float offset) {
    material.floats["_Offset"] = offset;
    return material;
}

}  // namespace

DualFilteringBlurPass::DualFilteringBlurPass(const DualFilteringBlurSettings& settings, std::string source,
                                             std::string destination)
    : RenderPass(settings.renderPassEvent), material(WithOffset(settings.blurMaterial, settings.offset)),
      levelsCount(settings.levelsCount), source(std::move(source)), destination(std::move(destination)) {}

void DualFilteringBlurPass::Execute(Engine::RenderContext& context) const {
    for (int level = 0; level < levelsCount; ++level) {
        context.GetTemporary(TempTexture(level), Halved(context.CameraSize(), level + 1), false);
    }
    context.GetTemporary(destination, context.CameraSize(), false);

    if (levelsCount <= 0) {
        context.Copy(source, destination);
    } else if (levelsCount == 1) {
        context.Blit(source, destination, material, DownPass);
    } else {
        // There are levelsCount - 1 steps down and as many up. With 3 levels deepest is 1, so the
        // picture goes from the source to texture 0, to 1, back to 0 and on to the destination.
        const int deepest = levelsCount - 2;
        for (int level = 0; level <= deepest; ++level) {
            context.Blit(level == 0 ? source : TempTexture(level - 1), TempTexture(level), material, DownPass);
        }
        for (int level = deepest; level >= 0; --level) {
            context.Blit(TempTexture(level), level == 0 ? destination : TempTexture(level - 1), material, UpPass);
        }
    }
}

BlurPass::BlurPass(const BlurSettings& settings, std::string source, std::string destination)
    : RenderPass(settings.renderPassEvent), material(WithOffset(settings.blurMaterial, settings.offset)),
      downSample(settings.downSample), passesCount(settings.passesCount), source(std::move(source)),
      destination(std::move(destination)) {}

void BlurPass::Execute(Engine::RenderContext& context) const {
    std::string front = TempTexture(1);
    std::string back = TempTexture(2);
    for (const std::string& name : {front, back, destination}) {
        // The destination is reduced too, so the closing copy runs between textures of one size.
        context.GetTemporary(name, Halved(context.CameraSize(), downSample), false);
    }

    if (passesCount <= 0) {
        context.Copy(source, destination);
        return;
    }
    context.Blit(source, front, material, DownPass);
    for (int pass = 1; pass < passesCount; ++pass) {
        context.Blit(front, back, material, DownPass);
        // After the swap front names the newest result, whether the count is odd or even. Three
        // passes write textures 1, 2 and 1, and the last of these is copied out.
        std::swap(front, back);
    }
    context.Copy(front, destination);
}

}  // namespace Quarn::Pellando
