/*
 * Has the local analytics data raise its level number whenever a level begins to spawn. The
 * signal's contents are not looked at, so the same level counts again each time.
 */
#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "profile/local/AnalyticsLocalData.h"

namespace Quarn::Pellando {

/// Counts the levels that were started on this device, restarts included.
class LumetsEventsHandler : public Engine::IInitializable {
public:
    void Initialize() override {
        subscription =
            signalBus->Subscribe<LevelSpawnBeginSignal>([this] { analyticsLocalData->IncreaseLevelNumber(); });
    }

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<AnalyticsLocalData> analyticsLocalData;
    Engine::Subscription subscription;
};

}  // namespace Quarn::Pellando
