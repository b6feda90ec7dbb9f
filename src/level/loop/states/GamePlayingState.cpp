#include "level/loop/states/GamePlayingState.h"

#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "level/loop/GroundFallSoundPlayer.h"
#include "level/results/LevelEnd.h"
#include "level/timer/Timer.h"

namespace Quarn::Pellando {

void GamePlayingState::Enter() {
    // A bonus can win the level before play begins, and the player can give it up during one.
    if (levelEnd->IsOver()) {
        signalBus->Fire(UnitSelectionSetSignal{false});
        return;
    }

    signalBus->Fire<PlayingStartSignal>();
    subscriptions += signalBus->Subscribe<PauseGameSignal>([this] { signalBus->Fire<PauseWhenPlayingSignal>(); });
    // The board stays on show behind the briefing, but its time must not run out there.
    subscriptions += signalBus->Subscribe<LevelManualRestartSignal>([this] { timer->Stop(); });
    timer->Launch();
}

void GamePlayingState::Exit() {
    timer->Stop();
    groundFallSoundPlayer->Disable();
    subscriptions.Clear();
}

}  // namespace Quarn::Pellando
