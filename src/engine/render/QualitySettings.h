#pragma once

#include "engine/core/Describe.h"

namespace Engine {

enum class AntiAliasing {
    None,
    EdgeFilter,  // one cheap pass over the finished picture
};
ENGINE_ENUM(AntiAliasing, None, EdgeFilter);

/// What one of the engine's quality levels spends on the world. The canvas is the same at every level.
struct QualitySettings {
    AntiAliasing antiAliasing = AntiAliasing::None;
    int shadowResolution = 0;  // texels along the shadow map's longer side; 0 turns shadows off

    ENGINE_FIELDS(QualitySettings, (), antiAliasing, shadowResolution);
};

}  // namespace Engine
