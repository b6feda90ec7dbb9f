/*
 * Turns the packs and items of a bank file into shelf entries, in the file's order. Each product
 * id is first resolved to a bundle type, and an entry without one is logged and skipped. The rest
 * are instantiated in the container and given their data at once.
 */
#include "meta/bank/BankLocalData.h"

#include "engine/core/Log.h"
#include "meta/bank/BankConfig.h"
#include "meta/bank/BankEntries.h"
#include "profile/progress/PurchaseProgressData.h"

namespace Quarn::Pellando {

void BankLocalData::CreatePacks() const {
    for (const Pack& pack : bank.packs) {
        // The bundle is looked up first, so an unlisted pack is logged even when it is sold out.
        if (const auto bundleType = BundleToSell(pack.ProductId()); bundleType && !IsSoldOut(pack)) {
            BankPackData data = BankPackData::Of(pack.packContent.itemList, *bundleType);
            // BankPackData::Of sees only the goods and leaves the caption empty.
            data.label = pack.packContent.label;
            TemplateFor(pack.skin).Instantiate<BankPack>(container).SetData(data);
        }
    }
}

void BankLocalData::CreateItems() const {
    for (const Item& item : bank.items) {
        if (item.itemContent.type == ItemType::NoAds) {
            continue;
        }
        if (const auto bundleType = BundleToSell(item.ProductId())) {
            bankConfig->itemPrefab.Instantiate<BankItem>(container).SetData(item.itemContent.count, *bundleType);
        }
    }
}

bool BankLocalData::IsSoldOut(const Pack& pack) const {
    const auto& bought = purchaseProgressData->PurchasedPacks();
    const int limit = pack.packContent.buyLimit;
    // A limit of 0 means no limit. With a limit of 2, a pack bought once stays on the shelf and
    // one bought twice is left out. A pack that was never bought has no record, so contains has to
    // come before at.
    return limit != 0 && bought.contains(pack.ProductId()) && bought.at(pack.ProductId()).buyCounter >= limit;
}

const Engine::Template& BankLocalData::TemplateFor(BankSkinType skin) const {
    // Once the player has no-ads, a pack with this skin falls through to the ordinary packPrefab.
    if (skin == BankSkinType::NoAds && !purchaseProgressData->NoAds()) {
        return bankConfig->noAdsPackPrefab;
    }
    return skin == BankSkinType::Special ? bankConfig->specialPackPrefab : bankConfig->packPrefab;
}

std::optional<BundleType> BankLocalData::BundleToSell(const std::string& productId) const {
    const auto bundleType = inAppBundleConfig->GetBundleType(productId);
    if (!bundleType) {
        Engine::Log::Error("{} is left off the shelf: InAppBundleConfig does not list it", productId);
    }
    return bundleType;
}

}  // namespace Quarn::Pellando
