/*
 * Sorts a list of goods into coins, boosters and pre-boosters, keeping the helpers in their given
 * order. Goods of other kinds are passed over, and label and band are left for the caller.
 */
#include "meta/bank/BankPackData.h"

namespace Quarn::Pellando {

BankPackData BankPackData::Of(std::span<const ItemList> goods, BundleType bundleType) {
    BankPackData data{.bundleType = bundleType};
    for (const auto& [id, count] : goods) {
        if (id == InAppItemId::MONEY) {
            data.coins = count;
        } else if (InAppItemId::IsBooster(id)) {
            data.boosters.emplace_back(InAppItemId::GameHelperIdMap.at(id), count);
        } else if (InAppItemId::IsPreooster(id)) {
            data.preboosters.emplace_back(InAppItemId::GameHelperIdMap.at(id), count);
        }
    }
    return data;
}

}  // namespace Quarn::Pellando
