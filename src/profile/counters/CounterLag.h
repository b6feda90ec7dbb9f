#pragma once

#include "foundation/economy/CurrencyType.h"
#include "foundation/economy/GameHelper.h"
#include "foundation/economy/ResourceType.h"
#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

/// By how much the coins and stars on the screen trail the player's own while a reward is in the air. Only the views
/// read it: what is stored and what can be spent never lags.
struct CounterLag {
    /// Null for a counter that is always shown as it is.
    Velto::Common::ObservablePropertyInt* Of(CurrencyType key) { return key == CurrencyType::Soft ? &coins : nullptr; }
    Velto::Common::ObservablePropertyInt* Of(ResourceType key) { return key == ResourceType::Star ? &stars : nullptr; }
    Velto::Common::ObservablePropertyInt* Of(GameHelper) { return nullptr; }

    Velto::Common::ObservablePropertyInt coins;
    Velto::Common::ObservablePropertyInt stars;
};

}  // namespace Quarn::Pellando
