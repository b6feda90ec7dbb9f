/*
 * Fills the shelf's entries with their contents and prices. Packs and items are handed their data
 * by whoever creates them, while the ad item reads its reward from the ads configuration.
 */
#include "meta/bank/BankEntries.h"

#include "device/ads/AdsConfig.h"
#include "engine/canvas/Text.h"
#include "meta/bank/MoreOffersButton.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(BankPack);
ENGINE_COMPONENT(BankItem);
ENGINE_COMPONENT(BankAdItem);
ENGINE_COMPONENT(BankNoAdsItem);
// All of this button's methods are inline in its header, so it is registered along with the
// entries.
ENGINE_COMPONENT(MoreOffersButton);

void BankPack::SetData(const BankPackData& data) {
    coinsSubpack->Setup(data.coins, data.bundleType);
    boostersSubpack->Setup(data.boosters);
    preboostersSubpack->Setup(data.preboosters);
    label->SetText(data.label);
    price->InitializeProduct(data.bundleType);
}

void BankItem::SetData(int amount, BundleType bundleType) {
    coins->Setup(amount, bundleType);
    price->InitializeProduct(bundleType);
}

void BankAdItem::Start() {
    const RewardedPlacementConfig* config = adsConfig->TryGetPlacementConfig(AdPlacement::GetMoney);
    // Without a placement or a reward the template's text stays; front() must not be called on an
    // empty list.
    if (config && !config->rewardData.Rewards().empty()) {
        rewardValue->SetText(std::to_string(config->rewardData.Rewards().front()->amount));
    }
}

}  // namespace Quarn::Pellando
