/*
 * Decides when the magnet counts as applied. Its activation starts a routine that counts merges
 * and pairs under way through signals, looks at the counts once a frame and fires
 * PreboosterAppliedSignal at its end. A manual restart or GoToMetaSignal stops the routine, and
 * then nothing is reported.
 */
#include "level/preboosters/MagnetApplyingChecker.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/automerge/AutoMergeSystems.h"

namespace Quarn::Pellando {

namespace {

constexpr int MergesToApply = 5;

}  // namespace

void MagnetApplyingChecker::Initialize() {
    subscriptions += signalBus->Subscribe(this, &MagnetApplyingChecker::OnPreboosterActivated);
    subscriptions += signalBus->Subscribe<LevelManualRestartSignal>([this] { checking.Stop(); });
    subscriptions += signalBus->Subscribe<GoToMetaSignal>([this] { checking.Stop(); });
}

void MagnetApplyingChecker::OnPreboosterActivated(const PreboosterActivatedSignal& signal) {
    if (signal.preboosterType == GameHelper::Magnet) {
        checking = scheduler->Run(StartChecking(MergesToApply));
    }
}

Engine::Routine MagnetApplyingChecker::StartChecking(int targetMergeUnitCount) {
    int currMergeUnitCount = 0;
    int pairsInFlight = 0;
    // Before the pull both pair counts may still be zero, which would look like a finished magnet
    // without this flag.
    bool hasPulled = false;
    // Declared after the counters that its lambdas capture by reference, so it is destroyed before
    // them.
    Engine::Subscriptions counting;
    counting += signalBus->Subscribe<PreboosterAnimationReadyToActivateSignal>([&] { hasPulled = true; });
    counting += signalBus->Subscribe<AutoMergePreboosterSignal>([&] { ++pairsInFlight; });
    counting += signalBus->Subscribe<UnitsMergeSignal>([&](const UnitsMergeSignal& merge) {
        // Any merge counts towards the target, the player's own too, but only an automatic one
        // lowers pairsInFlight.
        ++currMergeUnitCount;
        if (merge.fromAutoMerge && pairsInFlight > 0) {
            --pairsInFlight;
        }
    });

    // Looking once a frame lets a merge that wins the level be known as a win before play would start.
    const auto hasNothingLeft = [&] { return hasPulled && magnetSystem->AutoMergePairs() == 0 && pairsInFlight == 0; };
    // With 2 pairs, two signals raise pairsInFlight to 2 and two automatic merges bring it back to
    // 0; once AutoMergePairs is 0 as well, the loop ends at 2 merges out of 5.
    while (currMergeUnitCount < targetMergeUnitCount && !hasNothingLeft()) {
        co_await Engine::NextFrame();
    }
    signalBus->Fire(PreboosterAppliedSignal{GameHelper::Magnet});
}

}  // namespace Quarn::Pellando
