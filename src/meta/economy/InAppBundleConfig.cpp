/*
 * Translates between the game's bundles and the store's product ids in both directions.
 * Consumables are searched before non-consumables, so an entry found in both tables is answered
 * from the first.
 */
#include "meta/economy/InAppBundleConfig.h"

#include <ranges>

namespace Quarn::Pellando {

namespace {

// The ids follow the order of the enum, and an id that two bundles share is listed twice.
std::vector<std::string> ProductIdsOf(const std::map<BundleType, std::string>& table) {
    const auto ids = std::views::values(table);
    return {ids.begin(), ids.end()};
}

}  // namespace

std::optional<std::string> InAppBundleConfig::GetBundle(BundleType type) const {
    for (const auto* table : {&map, &nonConsumable}) {
        if (table->contains(type)) {
            return table->at(type);
        }
    }
    return std::nullopt;
}

// The tables are keyed by bundle, so this walks them; of two bundles with the same id in one
// table, the lower enum value wins.
std::optional<BundleType> InAppBundleConfig::GetBundleType(const std::string& productId) const {
    for (const auto* table : {&map, &nonConsumable}) {
        for (const auto& [type, id] : *table) {
            if (id == productId) {
                return type;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> InAppBundleConfig::GetAllConsumables() const {
    return ProductIdsOf(map);
}

std::vector<std::string> InAppBundleConfig::GetAllNonConsumables() const {
    return ProductIdsOf(nonConsumable);
}

}  // namespace Quarn::Pellando
