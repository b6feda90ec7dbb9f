#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// The last flight of two units that merge by themselves.
struct AutoMergeConfig {
    float moveToMergePositionDuration = 0;  // seconds
    float goingUpHeight = 0;                // of the meeting point above its target

    ENGINE_FIELDS(AutoMergeConfig, (), moveToMergePositionDuration, goingUpHeight);
};

}  // namespace Quarn::Pellando
