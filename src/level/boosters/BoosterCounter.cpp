/*
 * Tallies automatic merges, hints, applied preboosters and the best combo from the signals that
 * report them. Loading a level clears the tallies, so they stay readable after a level ends, until
 * the next one loads.
 */
#include "level/boosters/BoosterCounter.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/levels/LevelLoadSignal.h"

#include <algorithm>

namespace Quarn::Pellando {

void BoosterCounter::Initialize() {
    Engine::SignalBus& bus = *signalBus;
    subscriptions += bus.Subscribe<AutoMergeShakerSignal>([this] { ++counts.autoMergeShakerCount; });
    subscriptions += bus.Subscribe<AutoMergePreboosterSignal>([this] { ++counts.autoMergePreboosterCount; });
    subscriptions += bus.Subscribe<AutoMergeBoosterSignal>([this] { ++counts.autoMergeBoosterCount; });
    subscriptions += bus.Subscribe<HintUsedSignal>([this] { ++counts.hintUsedCount; });
    // A type's first use creates its entry at 0 and raises it to 1.
    subscriptions += bus.Subscribe<PreboosterAppliedSignal>(
        [this](const PreboosterAppliedSignal& applied) { ++counts.preboosters[applied.preboosterType]; });
    subscriptions += bus.Subscribe<OnComboChangeSignal>([this](const OnComboChangeSignal& combo) {
        // Keeps the peak: combos of 2, 5 and 3 leave 5.
        counts.maxComboCount = std::max(counts.maxComboCount, combo.count);
    });
    subscriptions += bus.Subscribe<LevelLoadSignal>(this, &BoosterCounter::ResetValues);
}

int BoosterCounter::GetPreboosterCount(GameHelper prebooster) const {
    // Looking up with `find` adds no entry, which `[]` would do, and lets a prebooster that was
    // never applied count as 0.
    const auto found = counts.preboosters.find(prebooster);
    return found == counts.preboosters.end() ? 0 : found->second;
}

}  // namespace Quarn::Pellando
