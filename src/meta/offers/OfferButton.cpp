#include "meta/offers/OfferButton.h"

#include "meta/offers/OfferShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(OfferButton);

void OfferButton::Start() {
    // A profile may hold the run of an offer that is no longer sold.
    if (!offerShower->SetupOfferButton(*this)) {
        GetObject().Destroy();
    }
}

void OfferButton::ShowOffer() {
    offerShower->ShowOffer(bundle);
}

}  // namespace Quarn::Pellando
