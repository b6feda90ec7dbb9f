#pragma once

#include "level/combo/ComboBridge.h"
#include "level/results/IValueDecrementor.h"

namespace Quarn::Pellando {

/// The coins that the combo has earned in this level: one for each step of the highest.
struct ComboRewardStorage {
    int reward = 0;
};

/// Keeps the level's highest combo.
class ComboRewarder : public IMaxComboDecrementor {
public:
    ComboRewarder();

    /// Lowers only what is shown; the reward stays.
    void Decrement() override;

private:
    void OnComboChanged(int combo);

    Engine::Injected<ComboBridge> comboBridge;
    Engine::Injected<ComboRewardStorage> comboRewardStorage;
    Engine::Injected<Engine::SignalBus> signalBus;
    int maxCombo = 0;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
