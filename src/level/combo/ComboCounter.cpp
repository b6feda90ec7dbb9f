/*
 * Turns merges into a running count and passes it, capped, to the bridge. A level load or a broken
 * combo sends it back to 0.
 */
#include "level/combo/ComboCounter.h"

#include "foundation/signals/SimulationSignals.h"
#include "level/combo/ComboConfig.h"
#include "simulation/levels/LevelLoadSignal.h"

namespace Quarn::Pellando {

void ComboCounter::Initialize() {
    subscriptions += signalBus->Subscribe<UnitsMergeSignal>([this] { SetCount(currentCount + 1); });
    subscriptions += signalBus->Subscribe<LevelLoadSignal>([this] { SetCount(0); });
    subscriptions += comboBridge->OnComboBreak.Subscribe([this] { SetCount(0); });
}

void ComboCounter::SetCount(int count) {
    currentCount = count;
    // Only the sent value is capped: with a maxCombo of 10, the twelfth merge sends 10.
    comboBridge->SetCombo(std::min(currentCount, comboConfig->maxCombo));
}

}  // namespace Quarn::Pellando
