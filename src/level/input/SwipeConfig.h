#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Quarn::Pellando {

/// What counts as a swipe.
struct SwipeConfig {
    Engine::Vec2 swipeSqrThreshold{0};  // pixels; x is multiplied by the screen's aspect ratio
    float timeThreshold = 0.5f;         // seconds; unread, for a swipe that must also be quick

    ENGINE_FIELDS(SwipeConfig, (), swipeSqrThreshold, timeThreshold);
};

}  // namespace Quarn::Pellando
