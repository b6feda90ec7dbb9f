#pragma once

#include "engine/core/Describe.h"

namespace Engine {

// clang-format off
ENGINE_DEFINE_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    OutExpo);
// clang-format on

/// Shapes a progress from 0 to 1. The ends are exact; in between the result may overshoot.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
