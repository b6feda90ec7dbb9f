/*
 * Fills an offer window from a bank pack and starts its countdown, leaving out whatever goods the
 * price or the template does not provide for.
 */
#include "ui/windows/shop/OfferWindows.h"

#include "profile/progress/OfferData.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(OfferWindow);
ENGINE_COMPONENT(SmallOfferWindow);
ENGINE_COMPONENT(ConversionOfferWindow);
ENGINE_COMPONENT(NoAds1OfferWindow);
ENGINE_COMPONENT(BigOfferWindow);
ENGINE_COMPONENT(BoostersOfferWindow);
ENGINE_COMPONENT(NoAds2OfferWindow);

void OfferWindow::Setup(const BankPackData& bankPackData, const OfferData& offerData) {
    // The goods and sticker are filled in only when the price accepts the product, but the
    // countdown below starts either way.
    if (price->InitializeProduct(bankPackData.bundleType)) {
        coinsSubpack->Setup(bankPackData.coins, bankPackData.bundleType);
        // One check covers both rows, so a template with boosters needs pre-boosters too.
        if (boostersSubpack) {
            boostersSubpack->Setup(bankPackData.boosters);
            preboostersSubpack->Setup(bankPackData.preboosters);
        }
        if (!bankPackData.band.empty()) {
            band->SetText(bankPackData.band);
        }
    }
    offerTimer->StartTimer(offerData.endTime);
    offerData.DebugRemainingTime();
}

void OfferWindow::AddNoAds() {
    if (noAdsPackItem) {
        noAdsPackItem.Instantiate(preboostersSubpack->GetObject());
    }
}

}  // namespace Quarn::Pellando
