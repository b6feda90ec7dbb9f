/*
 * Switches two systems of the world in opposition: while a hint runs the marking one is on and the
 * cleaning one off, and afterwards the reverse. Activation starts the hint, and a routine ends it
 * after the configured time.
 */
#include "level/boosters/HintActivator.h"

#include "engine/ecs/World.h"
#include "foundation/signals/BoosterSignals.h"
#include "simulation/automerge/BoostersConfig.h"
#include "simulation/hints/HintSystems.h"

namespace Quarn::Pellando {

HintActivator::HintActivator() {
    if (const BoosterConfig* config = boostersConfig->TryGet(GameHelper::Hint)) {
        hintDuration = config->cooldownInSeconds;
        activations = signalBus->Subscribe(this, &HintActivator::OnBoosterActivated);
        // A level begins with marking off, before the booster is first used.
        DisableHintAndCleanup();
    }
}

void HintActivator::OnBoosterActivated(const BoosterActivatedSignal& signal) {
    if (signal.boosterType == GameHelper::Hint) {
        SetHinting(true);
        hinting = scheduler->Run(WaitAndDisableHint());
    }
}

Engine::Routine HintActivator::WaitAndDisableHint() {
    co_await Engine::Seconds(hintDuration);
    DisableHintAndCleanup();
}

void HintActivator::SetHinting(bool on) {
    // Either system may be absent from the world; the other is still switched.
    if (auto* marker = world->TryGetSystem<HintSystem>()) {
        marker->SetEnabled(on);
    }
    if (auto* cleaner = world->TryGetSystem<HintCleanupSystem>()) {
        cleaner->SetEnabled(!on);
    }
}

}  // namespace Quarn::Pellando
