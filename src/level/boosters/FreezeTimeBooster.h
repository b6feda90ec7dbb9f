/*
 * Declares a service that turns a booster signal into a timed pause: the handler pauses the timer
 * and starts a routine, which later resumes it.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class Timer;
struct BoosterActivatedSignal;
struct BoostersConfig;

/// The freeze booster: holds the level timer for a stretch of game time.
class FreezeTimeBooster : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void OnBoosterActivated(const BoosterActivatedSignal& signal);
    Engine::Routine ContinueDelay();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Timer> loseTimer;
    Engine::Injected<BoostersConfig> boostersConfig;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    // Stays 0 when the booster has no config; no handler is subscribed then, so the wait never
    // uses it.
    float freezeDuration = 0;  // seconds
    Engine::Subscription activations;
    Engine::RunningRoutine freeze;
};

}  // namespace Quarn::Pellando
