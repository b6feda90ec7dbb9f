#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"

namespace Quarn::Pellando {

struct ComboStreak;

/// Where the combo's services, which last the whole run, meet its views, which come and go with the HUD.
class ComboBridge {
public:
    void SetCombo(int amount) {
        OnComboChanged.Invoke(amount);
        signalBus->Fire(OnComboChangeSignal{amount});
    }

    void SetMaxCombo(int newMaxCombo) { OnMaxComboChanged.Invoke(newMaxCombo); }
    void BreakCombo() { OnComboBreak.Invoke(); }
    void StopTimer() { OnStopTimer.Invoke(); }

    /// Takes an entry of the config itself, not a copy.
    void ActivateComboStreak(const ComboStreak& streak) { OnComboStreakReached.Invoke(streak); }

    Engine::Event<int> OnComboChanged;
    Engine::Event<> OnComboBreak;
    Engine::Event<const ComboStreak&> OnComboStreakReached;
    Engine::Event<int> OnMaxComboChanged;
    Engine::Event<> OnStopTimer;

private:
    Engine::Injected<Engine::SignalBus> signalBus;
};

}  // namespace Quarn::Pellando
