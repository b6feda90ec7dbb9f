/*
 * Declares a handler that listens to the signal bus and the local analytics data and answers with
 * attribution events. Its collaborators are only forward declared, so that including this header
 * does not pull in theirs.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Engine {
class IAttribution;
class SignalBus;
}  // namespace Engine

namespace Velto::Purchasing {
class IIapModel;
}

namespace Quarn::Pellando {

class AnalyticsLocalData;
struct ApplyPurchaseSignal;

/// Tells the attribution service of the moments by which a campaign is judged.
class AttributionEventsHandler : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void OnCompleteTutorial();
    void OnApplyPurchase(const ApplyPurchaseSignal& signal);
    void OnFirstBankOpen(bool from, bool to);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::IAttribution> attribution;
    Engine::Injected<AnalyticsLocalData> analyticsLocalData;
    Engine::Injected<Velto::Purchasing::IIapModel> iapModel;
    // The handlers are bound to this object, so the subscriptions must not outlive it.
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
