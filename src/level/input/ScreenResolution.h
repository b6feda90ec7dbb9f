#pragma once

#include "engine/core/Math.h"

namespace Quarn::Pellando {

enum class ResolutionType { Table, Standard, Slim, TableIpadPro };

/// Classifies a screen by the ratio of its longer side to its shorter one.
class ScreenResolution {
public:
    explicit ScreenResolution(Engine::Vec2 screenSize)
        : coefficient(std::max(screenSize.x, screenSize.y) / std::min(screenSize.x, screenSize.y)) {}

    float GetCoefficient() const { return coefficient; }

    ResolutionType GetResolution() const {
        if (coefficient < 1.5f) {
            return coefficient > 1.41 && coefficient < 1.45 ? ResolutionType::TableIpadPro : ResolutionType::Table;
        }
        return coefficient <= 1.8f ? ResolutionType::Standard : ResolutionType::Slim;
    }

private:
    float coefficient;
};

}  // namespace Quarn::Pellando
