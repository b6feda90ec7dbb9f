#include "analytics/attribution/AttributionEventsHandler.h"

#include "engine/inject/SignalBus.h"
#include "engine/services/IAttribution.h"
#include "foundation/signals/TutorialSignals.h"
#include "profile/local/AnalyticsLocalData.h"

namespace Quarn::Pellando {

void AttributionEventsHandler::Initialize() {
    subscriptions += signalBus->Subscribe<CompleteTutorialSignal>(this, &AttributionEventsHandler::OnCompleteTutorial);
    subscriptions += analyticsLocalData->firstBankOpen.AddListener(this, &AttributionEventsHandler::OnFirstBankOpen);
}

void AttributionEventsHandler::OnCompleteTutorial() {
    attribution->SendEvent("af_tutorial_completion", {});
}

void AttributionEventsHandler::OnFirstBankOpen(bool, bool to) {
    if (to) {
        attribution->SendEvent("af_first_bank_open", {});
    }
}

}  // namespace Quarn::Pellando
