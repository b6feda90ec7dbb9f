#pragma once

#include "engine/motion/Tween.h"

namespace Velto::GUI {

/// Turns an object clockwise once a second, also while the game is paused.
inline Engine::Tween EndlessSpin(Engine::Object& object) {
    return Engine::Tweens::RotateBy(object, {0, 0, -360}, 1)
        .Eased(Engine::Ease::Linear)
        .Looped(Engine::Tween::Forever)
        .Unscaled();
}

}  // namespace Velto::GUI
