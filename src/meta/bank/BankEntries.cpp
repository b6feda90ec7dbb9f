#include "meta/bank/BankEntries.h"

#include "meta/bank/MoreOffersButton.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(BankPack);
ENGINE_COMPONENT(BankItem);
ENGINE_COMPONENT(BankNoAdsItem);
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

}  // namespace Quarn::Pellando
