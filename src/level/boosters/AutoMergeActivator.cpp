/*
 * Turns three signals into numbers of pairs to merge, and hands each number to the system of its
 * own source. The pair booster adds one pair, while the magnet and the shaker take theirs from
 * configs.
 */
#include "level/boosters/AutoMergeActivator.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"
#include "simulation/automerge/AutoMergeSystems.h"
#include "simulation/automerge/PreboostersConfig.h"
#include "simulation/automerge/StreakVictoryConfig.h"

namespace Quarn::Pellando {

AutoMergeActivator::AutoMergeActivator() {
    subscriptions += signalBus->Subscribe(this, &AutoMergeActivator::OnBoosterActivated);
    subscriptions += signalBus->Subscribe(this, &AutoMergeActivator::OnPreboosterAnimationReadyToActivate);
    // The signal type is spelled out because the handler takes no parameter that would name it.
    subscriptions += signalBus->Subscribe<StreakVictoryStartMergeSignal>(this, &AutoMergeActivator::OnShakerActivated);
}

void AutoMergeActivator::OnBoosterActivated(const BoosterActivatedSignal& signal) {
    if (signal.boosterType == GameHelper::PairAutoMerge) {
        boosterSystem->IncreaseAutoMergePairs(1);
    }
}

void AutoMergeActivator::OnPreboosterAnimationReadyToActivate(const PreboosterAnimationReadyToActivateSignal& signal) {
    // Other preboosters send the same signal, so they have to be filtered out here.
    if (signal.preboosterType == GameHelper::Magnet) {
        preboosterSystem->IncreaseAutoMergePairs(preboostersConfig->pairCountToMerge);
    }
}

void AutoMergeActivator::OnShakerActivated() {
    shakerSystem->IncreaseAutoMergePairs(streakVictoryConfig->mergePairCount);
}

}  // namespace Quarn::Pellando
