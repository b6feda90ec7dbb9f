#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Quarn::Pellando {

/// A point of the screen, as fractions of its width and height.
/// No component uses it; a designer value placed on the screen would.
struct RelativePoint {
    float x = 0;
    float y = 0;

    Engine::Vec2 Value(Engine::Vec2 screenSize) const { return Engine::Vec2(x, y) * screenSize; }

    ENGINE_FIELDS(RelativePoint, (), x, y);
};

}  // namespace Quarn::Pellando
