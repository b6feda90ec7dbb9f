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
    bool contactShadows = false;  // a soft shadow on the floor under each mesh that casts one

    ENGINE_FIELDS(QualitySettings, (), antiAliasing, contactShadows);
};

}  // namespace Engine
