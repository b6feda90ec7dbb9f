/*
 * Pauses the level timer when the freeze booster is activated, then waits and resumes it. Without
 * a config for the booster nothing is subscribed, so an activation has no effect here.
 */
#include "level/boosters/FreezeTimeBooster.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"
#include "level/timer/Timer.h"
#include "simulation/automerge/BoostersConfig.h"

namespace Quarn::Pellando {

void FreezeTimeBooster::Initialize() {
    if (const BoosterConfig* config = boostersConfig->TryGet(GameHelper::Freeze)) {
        freezeDuration = config->cooldownInSeconds;
        activations = signalBus->Subscribe(this, &FreezeTimeBooster::OnBoosterActivated);
    }
}

void FreezeTimeBooster::OnBoosterActivated(const BoosterActivatedSignal& signal) {
    // The signal is shared by the boosters, so other types are passed over.
    if (signal.boosterType == GameHelper::Freeze) {
        // Paused before the wait starts, so the whole duration counts as frozen time.
        loseTimer->ManualPause(/*fromFreezeBooster=*/true);
        freeze = scheduler->Run(ContinueDelay());
    }
}

Engine::Routine FreezeTimeBooster::ContinueDelay() {
    co_await Engine::Seconds(freezeDuration);
    // The end of a level has thawed the timer already, and it must stay stopped.
    if (loseTimer->IsFreeze()) {
        loseTimer->ManualContinue(/*fromFreezeBooster=*/true);
    }
}

}  // namespace Quarn::Pellando
