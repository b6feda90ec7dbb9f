#pragma once

#include "foundation/economy/GameHelper.h"
#include "foundation/economy/Price.h"
#include "simulation/automerge/HelperConfigLookup.h"

#include <map>
#include <string>

namespace Quarn::Pellando {

/// A pack of one helper.
struct ShopItemConfig {
    std::string name;
    std::string description;
    std::string icon;  // resource path
    int buyCount = 0;
    Price price;

    ENGINE_FIELDS(ShopItemConfig, (), name, description, icon, buyCount, price);
};

/// What is offered to a player who reaches for a helper and has none left.
struct GameHelpersShopConfig {
    std::map<GameHelper, ShopItemConfig> gameHelperConfigs;

    /// Warns and gives null for a helper that is not for sale.
    const ShopItemConfig* TryGet(GameHelper helper) const { return TryGetHelperConfig(gameHelperConfigs, helper); }

    ENGINE_FIELDS(GameHelpersShopConfig, (), gameHelperConfigs);
};

}  // namespace Quarn::Pellando
