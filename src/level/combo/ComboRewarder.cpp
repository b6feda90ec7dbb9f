/*
 * Follows the combo and stores its peak as the level's reward, starting from 0 at each level load.
 */
#include "level/combo/ComboRewarder.h"

#include "simulation/levels/LevelLoadSignal.h"

namespace Quarn::Pellando {

ComboRewarder::ComboRewarder() {
    subscriptions += comboBridge->OnComboChanged.Subscribe(this, &ComboRewarder::OnComboChanged);
    subscriptions += signalBus->Subscribe<LevelLoadSignal>([this] {
        maxCombo = 0;
        comboRewardStorage->reward = 0;
    });
}

void ComboRewarder::Decrement() {
    maxCombo = std::max(0, maxCombo - 1);
    comboBridge->SetMaxCombo(maxCombo);
}

void ComboRewarder::OnComboChanged(int combo) {
    // Combos of 3, 5, 0 and 4 leave a reward of 5: a break or a lower combo changes nothing.
    if (combo > maxCombo) {
        maxCombo = combo;
        comboBridge->SetMaxCombo(combo);
        comboRewardStorage->reward = combo;
    }
}

}  // namespace Quarn::Pellando
