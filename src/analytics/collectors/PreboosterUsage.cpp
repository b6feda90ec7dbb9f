/*
 * Records which of a fixed set of pre-boosters were applied, rewriting the whole set each time the
 * signal about them arrives.
 */
#include "analytics/collectors/PreboosterUsage.h"

#include "foundation/signals/BoosterSignals.h"

#include <algorithm>

namespace Quarn::Pellando {

void PreboosterUsage::Initialize() {
    subscription = signalBus->Subscribe<AfterPreboostersApplyingSignal>(
        [this](const AfterPreboostersApplyingSignal& signal) { MarkApplied(signal.activatedPreboosters); });
}

int PreboosterUsage::GetCount(GameHelper kind) const {
    // A kind that is not tracked counts as not applied.
    const auto found = std::ranges::find(preboosters, kind, &PreboosterContainer::gameHelper);
    return found != preboosters.end() ? found->count : PreboosterContainer::NotApplied;
}

void PreboosterUsage::MarkApplied(std::span<const GameHelper> applied) {
    // Overwrites each entry, so a locked mark is cleared as well, and an empty list resets them
    // all.
    for (auto& [gameHelper, count] : preboosters) {
        count = std::ranges::count(applied, gameHelper) > 0 ? PreboosterContainer::Applied
                                                            : PreboosterContainer::NotApplied;
    }
}

}  // namespace Quarn::Pellando
