#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Quarn::Pellando {

/// The timing of a merge. Times are seconds.
struct UnitsMergeConfig {
    float mergeDuration = 0;             // of the glide to the midpoint
    float delayBetweenMerges = 0;        // at least this long between two starts
    float activeDurationAfterMerge = 0;  // the new unit's merge window
    float fatigueDuration = 0;           // a new unit that is not picked up is slowed for this long...
    Engine::Vec3 fatigueMaxVelocity{0};  // ...to this velocity
    float startScale = 1;                // of the new unit, relative to its resting scale
    float scaleDuration = 1;             // scaling in lasts this long divided by the scale to be gained

    ENGINE_FIELDS(UnitsMergeConfig, (), mergeDuration, delayBetweenMerges, activeDurationAfterMerge, fatigueDuration,
                  fatigueMaxVelocity, startScale, scaleDuration);
};

}  // namespace Quarn::Pellando
