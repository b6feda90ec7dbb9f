#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/SignalBus.h"

namespace Velto::Common {

/// Lets an object of any scope listen to the project's signals.
class ContextsBridge {
public:
    template <class Signal, class Handler>
    Engine::Subscription Subscribe(Handler handler) {
        return signalBus->Subscribe<Signal>(std::move(handler));
    }

    void Unsubscribe(Engine::Subscription& subscription) { subscription.Reset(); }

private:
    Engine::Injected<Engine::SignalBus> signalBus;
};

}  // namespace Velto::Common
