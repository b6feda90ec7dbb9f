/*
 * Puts one product's price on a buy button and passes the tap on to the store. InitializeProduct
 * has to run before Buy, since Buy works on the id that it keeps in `bundle`.
 */
#include "meta/bank/StorePrice.h"

#include "velto/gui/animation/EndlessSpin.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"
#include "velto/purchasing/IIapModel.h"
#include "velto/purchasing/IIapSystem.h"

#include <fmt/format.h>

namespace Quarn::Pellando {

class PurchaseInProgressWindow;

ENGINE_COMPONENT(StorePrice);

bool StorePrice::InitializeProduct(BundleType bundleType) {
    bundle = config->GetBundle(bundleType).value_or("");
    GetObject().SetName(std::string(Engine::EnumName(bundleType)));  // tells a shelf's buttons apart

    // A price of 0 counts as not known: the text stays blank and the indicator spins. The price is
    // read only here, so one that arrives later shows after another call.
    const double amount = iapModel->GetProductPrice(bundle);
    const bool isKnown = amount != 0;
    price->SetText(isKnown ? fmt::format("{} {}", amount, iapModel->GetIsoCode(bundle)) : "");
    priceUpdatingIndicator->SetActive(!isKnown);
    spin = isKnown ? Engine::RunningRoutine() : Run(Velto::GUI::EndlessSpin(*priceUpdatingIndicator));
    return !bundle.empty();
}

void StorePrice::Buy() const {
    if (iapSystem->IsBuying(bundle)) {
        windowShower->Show(Velto::GUI::WindowType<PurchaseInProgressWindow>, Velto::GUI::WindowLayer::Foreground);
    } else {
        iapSystem->Buy(bundle);
    }
}

}  // namespace Quarn::Pellando
