#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

namespace Quarn::Pellando {

/// How something moves. Times in these records are seconds.
struct AnimationData {
    Engine::Ease ease = Engine::Ease::OutQuad;
    float duration = 0.0f;

    ENGINE_FIELDS(AnimationData, (), ease, duration);
};

/// A move to a point.
struct AnimationPoint : AnimationData {
    Engine::Vec3 value{0.0f};

    ENGINE_FIELDS(AnimationPoint, (AnimationData), value);
};

/// A move to a point that is given in fractions of the screen.
/// No template of ours names one; a fly animation aimed at a point of the screen, not at a view, would.
struct AnimationRelativePoint : AnimationData {
    /// In pixels of a screen of that size.
    Engine::Vec2 Value(Engine::IVec2 screenSize) const { return Engine::Vec2(x, y) * Engine::Vec2(screenSize); }

    float x = 0.0f;
    float y = 0.0f;

    ENGINE_FIELDS(AnimationRelativePoint, (AnimationData), x, y);
};

}  // namespace Quarn::Pellando
