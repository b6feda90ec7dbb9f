/*
 * While the component is enabled, passes each deep link from the attribution service on to the
 * signal bus, so that listeners need to know only the bus.
 */
#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/services/IAttribution.h"
#include "foundation/signals/AnalyticsSignals.h"

namespace Quarn::Pellando {

/// Turns the attribution service's deep links into signals.
class AttributionCallbacks : public Engine::Component {
    void OnEnable() override {
        // The handler captures `this`, so the subscription must not outlive the component.
        KeepWhileEnabled(attribution->DeepLinkReceived.Subscribe(
            [this](const Engine::DeepLink& link) { signalBus->Fire(DeepLinkSignal{link}); }));
    }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::IAttribution> attribution;

    ENGINE_FIELDS(AttributionCallbacks, (Engine::Component));
};

ENGINE_COMPONENT(AttributionCallbacks);

}  // namespace Quarn::Pellando
