/*
 * Fills the parts of a shelf or an offer with a bundle's coins and picture, or with one PackItem
 * for each helper.
 */
#include "meta/bank/Subpacks.h"

#include "meta/bank/BankConfig.h"
#include "meta/bank/GameHelpersIconsConfig.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(PackItem);
ENGINE_COMPONENT(CoinsSubpack);
ENGINE_COMPONENT(HelpersSubpack);

void CoinsSubpack::Setup(int coins, BundleType bundleType) {
    amount->SetText(std::to_string(coins));
    // A bundle without a picture of its own keeps the one the image already has.
    if (const auto own = bankConfig->pictures.find(bundleType); own != bankConfig->pictures.end()) {
        picture->SetSprite(own->second);
    }
}

void HelpersSubpack::Setup(const HelperCounts& helpers) {
    // The row may be set up again, and without this the new items would join the old ones.
    DiscardChildren(GetObject());
    for (const auto& [helper, count] : helpers) {
        auto& item = packItemPrefab.Instantiate<PackItem>(GetObject());
        item.SetCount(count);
        item.SetSprite(iconConfig->GetSprite(helper));
    }
}

void DiscardChildren(Engine::Object& parent) {
    for (const auto& child : parent.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

}  // namespace Quarn::Pellando
