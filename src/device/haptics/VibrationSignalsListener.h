/*
 * Connects the signal bus to the vibration executor between Initialize and Dispose.
 */
#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"

namespace Quarn::Pellando {

class IVibrationExecutor;

/// Vibrates on merges, boosters and a level's result.
class VibrationSignalsListener : public Engine::IInitializable, public Engine::IDisposable {
public:
    void Initialize() override;
    // The handlers capture this object, so they have to be dropped before it goes.
    void Dispose() override { subscriptions.Clear(); }

private:
    Engine::Injected<IVibrationExecutor> vibrationExecutor;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
