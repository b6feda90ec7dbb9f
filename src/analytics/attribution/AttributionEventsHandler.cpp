/*
 * Forwards three moments to the attribution service as named events: the end of the tutorial, a
 * purchase being applied, and the first-bank-open flag turning true. Nothing is sent until
 * Initialize has made the subscriptions.
 */
#include "analytics/attribution/AttributionEventsHandler.h"

#include "engine/core/Guid.h"
#include "engine/inject/SignalBus.h"
#include "engine/services/IAttribution.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/TutorialSignals.h"
#include "meta/economy/fulfilment/PurchaseSignals.h"
#include "profile/local/AnalyticsLocalData.h"
#include "velto/purchasing/IIapModel.h"

namespace Quarn::Pellando {

void AttributionEventsHandler::Initialize() {
    subscriptions += signalBus->Subscribe<CompleteTutorialSignal>(this, &AttributionEventsHandler::OnCompleteTutorial);
    // The signal type is deduced from the handler's parameter. The handler above takes none, so
    // its signal has to be named.
    subscriptions += signalBus->Subscribe(this, &AttributionEventsHandler::OnApplyPurchase);
    subscriptions += analyticsLocalData->firstBankOpen.AddListener(this, &AttributionEventsHandler::OnFirstBankOpen);
}

void AttributionEventsHandler::OnCompleteTutorial() {
    attribution->SendEvent("af_tutorial_completion", {});
}

void AttributionEventsHandler::OnApplyPurchase(const ApplyPurchaseSignal& signal) {
    // An empty product id is sent with the currency "0", without asking the model for one; the
    // price is looked up either way.
    const std::string& productId = signal.purchaseData.productId;
    attribution->SendEvent("af_purchase", {{"af_revenue", fmt::to_string(iapModel->GetProductPrice(productId))},
                                           {"af_currency", productId.empty() ? "0" : iapModel->GetIsoCode(productId)},
                                           {"af_content_id", productId},
                                           {"af_uid", Engine::NewGuid()}});
}

void AttributionEventsHandler::OnFirstBankOpen(bool, bool to) {
    if (to) {
        attribution->SendEvent("af_first_bank_open", {});
    }
}

}  // namespace Quarn::Pellando
