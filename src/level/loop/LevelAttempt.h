#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"

namespace Quarn::Pellando {

/// How the current try at a level stands. Merges and bonuses play on after it is decided; whatever could turn that
/// into a second result asks here first.
class LevelAttempt : public Engine::IInitializable {
public:
    void Initialize() override {
        subscriptions += signalBus->Subscribe<LevelSpawnBeginSignal>([this] { outcome = Outcome::Open; });
        subscriptions += signalBus->Subscribe<LevelManualRestartSignal>([this] { outcome = Outcome::Failed; });
        subscriptions += signalBus->Subscribe<GoToMetaSignal>([this] { outcome = Outcome::Failed; });
        subscriptions += signalBus->Subscribe<LevelSaveResultSignal>([this](const LevelSaveResultSignal& result) {
            outcome = result.isSuccess ? Outcome::Won : Outcome::Failed;
        });
    }

    bool IsOver() const { return outcome != Outcome::Open; }
    bool IsWon() const { return outcome == Outcome::Won; }

private:
    enum class Outcome { Open, Won, Failed };

    Engine::Injected<Engine::SignalBus> signalBus;
    Outcome outcome = Outcome::Open;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
