#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"

namespace Engine {
class SignalBus;
class World;
}  // namespace Engine

namespace Quarn::Pellando {

struct BoosterActivatedSignal;
struct BoostersConfig;

/// The hint booster: for a while, the board keeps a pair of twins marked. It lives for one level.
class HintActivator {
public:
    HintActivator();
    ~HintActivator() { DisableHintAndCleanup(); }

private:
    void OnBoosterActivated(const BoosterActivatedSignal& signal);
    Engine::Routine WaitAndDisableHint();
    void DisableHintAndCleanup() { SetHinting(false); }
    void SetHinting(bool on);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<BoostersConfig> boostersConfig;
    Engine::Injected<Engine::World> world;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    float hintDuration = 0;  // seconds
    Engine::Subscription activations;
    Engine::RunningRoutine hinting;
};

}  // namespace Quarn::Pellando
