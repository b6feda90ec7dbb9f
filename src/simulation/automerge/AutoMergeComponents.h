#pragma once

#include "engine/core/Math.h"

namespace Quarn::Pellando {

/// The unit is being merged without the player.
struct AutoMergeComponentData {
    Engine::Vec3 mergePoint{0};
    float delayBeforeMoving = 0;  // seconds between the end of any earlier motion and the flight to the merge point
};

/// That flight has been started.
struct AutoMergeStartMovingTag {};

/// On a pending merged unit: it comes of an auto-merge.
struct AutoMergeTag {};

/// On a pending merged unit, then on the unit itself: throw it out of the shaker.
struct ShakerFinishTag {};

}  // namespace Quarn::Pellando
