#include "ui/windows/shop/OfferWindows.h"

#include "profile/progress/OfferData.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(OfferWindow);
ENGINE_COMPONENT(SmallOfferWindow);
ENGINE_COMPONENT(ConversionOfferWindow);
ENGINE_COMPONENT(NoAds1OfferWindow);
ENGINE_COMPONENT(BigOfferWindow);
ENGINE_COMPONENT(BoostersOfferWindow);
ENGINE_COMPONENT(NoAds2OfferWindow);

IOfferWindow* ShowOfferWindow(OfferWindowType type, Velto::GUI::WindowShower& windowShower) {
    constexpr auto Layer = Velto::GUI::WindowLayer::Foreground;
    switch (type) {
        case OfferWindowType::Small: return windowShower.Show<SmallOfferWindow>(Layer);
        case OfferWindowType::Conversion: return windowShower.Show<ConversionOfferWindow>(Layer);
        case OfferWindowType::NoAds1: return windowShower.Show<NoAds1OfferWindow>(Layer);
        case OfferWindowType::Big: return windowShower.Show<BigOfferWindow>(Layer);
        case OfferWindowType::Boosters: return windowShower.Show<BoostersOfferWindow>(Layer);
        case OfferWindowType::NoAds2: return windowShower.Show<NoAds2OfferWindow>(Layer);
    }
    return nullptr;
}

void OfferWindow::Setup(const BankPackData& bankPackData, const OfferData& offerData) {
    if (price->InitializeProduct(bankPackData.bundleType)) {
        coinsSubpack->Setup(bankPackData.coins, bankPackData.bundleType);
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
