#pragma once

#include "engine/core/Describe.h"
#include "foundation/economy/CurrencyType.h"

namespace Quarn::Pellando {

/// What something costs in the game's own money.
struct Price {
    CurrencyType currencyType = {};
    int amount = 0;

    ENGINE_FIELDS(Price, (), currencyType, amount);
};

}  // namespace Quarn::Pellando
