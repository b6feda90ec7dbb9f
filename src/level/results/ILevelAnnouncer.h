#pragma once

#include "engine/core/Routine.h"

namespace Quarn::Pellando {

/// The caption that announces a won level before its rewards are shown.
class ILevelAnnouncer {
public:
    virtual ~ILevelAnnouncer() = default;
    /// In real seconds.
    virtual Engine::Routine ShowTextAnimationAfterDelay(float delay, float showTime) = 0;
};

}  // namespace Quarn::Pellando
