#pragma once

#include "engine/core/Math.h"

namespace Quarn::Pellando {

/// A signal of the tutorial scene: dim everything but this part of the board, or nothing.
struct TutorialGameplayHighlightItem {
    bool show = false;
    Engine::Vec3 position{0};  // in the world
    Engine::Vec2 size{0};      // reference pixels
};

}  // namespace Quarn::Pellando
