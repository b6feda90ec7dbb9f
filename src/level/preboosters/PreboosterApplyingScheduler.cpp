/*
 * Works off a list of pre-boosters one at a time. The constructor sorts them into a queue and
 * activates the first by a signal; when PreboosterAppliedSignal names the active one, a routine
 * waits for the configured delay and activates the next, until the queue is empty.
 */
#include "level/preboosters/PreboosterApplyingScheduler.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "simulation/automerge/PreboostersConfig.h"

#include <limits>

namespace Quarn::Pellando {

PreboosterApplyingScheduler::PreboosterApplyingScheduler(const std::vector<GameHelper>& preboosters)
    : preboostersToActivate(preboosters.begin(), preboosters.end()) {
    // Highest first, and stable, so equal priorities keep their given order: A, B, C with
    // priorities 1, 3, 3 become B, C, A.
    std::ranges::stable_sort(preboostersToActivate, std::greater(),
                             [this](GameHelper prebooster) { return GetPreboosterPriority(prebooster); });
    // Subscribed before the first activation below, so that a report fired during it is not
    // missed.
    subscriptions += signalBus->Subscribe(this, &PreboosterApplyingScheduler::OnPreboosterApplied);
    // After a restart nothing more may start behind the briefing.
    subscriptions += signalBus->Subscribe<LevelManualRestartSignal>([this] { preboostersToActivate.clear(); });
    StartActivatingNextPrebooster();
}

int PreboosterApplyingScheduler::GetPreboosterPriority(GameHelper prebooster) const {
    const auto found = preboostersConfig->activatePriority.find(prebooster);
    // The lowest int sorts a type without a configured priority to the end instead of failing.
    return found == preboostersConfig->activatePriority.end() ? std::numeric_limits<int>::min() : found->second;
}

void PreboosterApplyingScheduler::StartActivatingNextPrebooster() {
    if (preboostersToActivate.empty()) {
        return;
    }
    // The type is stored and taken off the queue before the signal goes out, so a listener that
    // reports back at once is matched against the right one.
    currentlyActivatingPrebooster = preboostersToActivate.front();
    preboostersToActivate.pop_front();
    signalBus->Fire(PreboosterActivatedSignal{currentlyActivatingPrebooster});
}

void PreboosterApplyingScheduler::OnPreboosterApplied(const PreboosterAppliedSignal& applied) {
    if (applied.preboosterType == currentlyActivatingPrebooster) {
        interval = scheduler->Run(WaitAndStartActivatingNextPrebooster());
    } else {
        Engine::Log::Warning("Prebooster have applied which is not active: {0}",
                             Engine::EnumName(applied.preboosterType));
    }
}

Engine::Routine PreboosterApplyingScheduler::WaitAndStartActivatingNextPrebooster() {
    co_await Engine::Seconds(preboostersConfig->delayBetweenActivations);
    // If a restart cleared the queue during the wait, this call does nothing.
    StartActivatingNextPrebooster();
}

}  // namespace Quarn::Pellando
