#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// The time that is offered when the timer has run out.
struct TimePurchaseConfig {
    int extraTimeCount = 60;  // seconds
    int timePrice = 100;      // coins

    ENGINE_FIELDS(TimePurchaseConfig, (), extraTimeCount, timePrice);
};

}  // namespace Quarn::Pellando
