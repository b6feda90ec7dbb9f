#pragma once

#include "meta/economy/EconomyData.h"
#include "meta/economy/InAppBundleConfig.h"

#include <span>

namespace Quarn::Pellando {

/// Helpers with their counts, in the order in which they are shown.
using HelperCounts = std::vector<std::pair<GameHelper, int>>;

/// A pack or an offer as the player is shown it.
struct BankPackData {
    /// Of several entries of coins the last is shown.
    static BankPackData Of(std::span<const ItemList> goods, BundleType bundleType);

    int coins = 0;
    HelperCounts boosters = {};
    HelperCounts preboosters = {};
    BundleType bundleType = {};
    std::string label = {};  // a pack's caption
    std::string band = {};   // an offer's sticker
};

}  // namespace Quarn::Pellando
