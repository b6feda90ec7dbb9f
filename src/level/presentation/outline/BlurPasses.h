#pragma once

#include "level/presentation/outline/RenderPassSettings.h"

namespace Quarn::Pellando {

/// Blurs by halving a texture several times and doubling it again: wide and cheap.
class DualFilteringBlurPass : public Engine::RenderPass {
public:
    DualFilteringBlurPass(const DualFilteringBlurSettings& settings, std::string source, std::string destination);

    void Execute(Engine::RenderContext& context) const override;

private:
    Engine::Material material;
    int levelsCount;
    std::string source;
    std::string destination;
};

/// Blurs by passing a smaller copy of a texture back and forth between two others.
class BlurPass : public Engine::RenderPass {
public:
    BlurPass(const BlurSettings& settings, std::string source, std::string destination);

    void Execute(Engine::RenderContext& context) const override;

private:
    Engine::Material material;
    int downSample;
    int passesCount;
    std::string source;
    std::string destination;
};

}  // namespace Quarn::Pellando
