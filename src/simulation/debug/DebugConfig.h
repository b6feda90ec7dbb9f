#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Quarn::Pellando {

/// Colours for marking the spawn volume and the drag bounds while tuning them.
/// Nothing reads it yet; a debug view that draws the spawn volume and the drag bounds would.
struct DebugConfig {
    Engine::Color debugSpawnColor;
    Engine::Color debugDragColor;

    ENGINE_FIELDS(DebugConfig, (), debugSpawnColor, debugDragColor);
};

}  // namespace Quarn::Pellando
