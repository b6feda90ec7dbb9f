/*
 * Gives read-only access to the inherited map of counters, and stores that map in JSON under
 * "currencies" instead of the member's name.
 */
#pragma once

#include "foundation/economy/CurrencyType.h"
#include "profile/counters/ChangeableProgressData.h"

namespace Quarn::Pellando {

/// The player's coins.
class CurrencyProgressData : public ChangeableProgressData<CurrencyType> {
public:
    const Map& Currencies() const { return valuesByType; }

    static constexpr Engine::JsonKey JsonKeys[] = {{"valuesByType", "currencies"}};
    ENGINE_FIELDS(CurrencyProgressData, (), valuesByType);
};

}  // namespace Quarn::Pellando
