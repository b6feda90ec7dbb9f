/*
 * Turns signals into state changes of the game state machine and opens the windows that go with
 * them. A level goes from the briefing through PlayButtonSignal to the spawn state, then to
 * pre-boosters or play, and its saved result leads to a completion signal or the fail window.
 * Restart requests pass the life check before their action runs. Moves to the menu or to a new
 * level go through the clear state first.
 */
#include "level/loop/CoreGameLoop.h"

#include "engine/core/Clock.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "level/loop/CanPlayChecker.h"
#include "level/loop/states/GameApplyPreboostersState.h"
#include "level/loop/states/GameLevelClearState.h"
#include "level/loop/states/GameLevelSpawnState.h"
#include "level/loop/states/GameMetaIdleState.h"
#include "level/loop/states/GamePlayingState.h"
#include "level/preboosters/ChosenPreboostersStorage.h"
#include "level/results/LevelEnd.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

class BriefingWindow;
class LevelFailWindow;

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(CoreGameLoop);

void CoreGameLoop::Awake() {
    // The handlers subscribed in OnEnable use the machine without a null check, so it must exist
    // before the first signal comes in.
    gameStateMachine = gameStateMachineFactory->Create();
    gameStateMachine->Initialize();
}

void CoreGameLoop::OnEnable() {
    Engine::SignalBus& bus = *signalBus;
    KeepWhileEnabled(bus.Subscribe<PreStartGameSignal>(this, &CoreGameLoop::OnPreStartGame));
    KeepWhileEnabled(bus.Subscribe<PlayButtonSignal>([this] { gameStateMachine->SetState<GameLevelSpawnState>(); }));
    KeepWhileEnabled(bus.Subscribe<LevelLoadSignal>([this] { pauseHandler->Resume(); }));
    KeepWhileEnabled(
        bus.Subscribe<StreakVictoryCompleteSignal>([this] { gameStateMachine->ApplyPreboostersOrPlay(); }));
    KeepWhileEnabled(bus.Subscribe<AllPreboostersAppliedSignal>(this, &CoreGameLoop::OnAllPreboostersApplied));
    // Out of the updater, the loop gets no UpdateManually, so the current state is not updated
    // until ResumeGameSignal registers it again.
    KeepWhileEnabled(bus.Subscribe<PauseGameSignal>([this] { updater->Unregister(*this); }));
    KeepWhileEnabled(bus.Subscribe<ResumeGameSignal>([this] { updater->Register(*this); }));
    // The signal type is not spelled out here; it is taken from the handler's parameter.
    KeepWhileEnabled(bus.Subscribe(this, &CoreGameLoop::OnLevelSaveResult));
    KeepWhileEnabled(bus.Subscribe<UserTryRestartSignal>(this, &CoreGameLoop::OnUserTryRestart));
    KeepWhileEnabled(
        bus.Subscribe<LevelRestartSignal>([this] { canPlayChecker->Check(Guard([this] { SpawnNewLevel(); })); }));
    KeepWhileEnabled(bus.Subscribe<LevelManualRestartSignal>([this] { chosenPreboostersStorageCreator->Create(); }));
    KeepWhileEnabled(bus.Subscribe<GoToTheNextLevelSignal>(this, &CoreGameLoop::SpawnNewLevel));
    KeepWhileEnabled(bus.Subscribe<GoToMetaSignal>(this, &CoreGameLoop::GoToMeta));
}

void CoreGameLoop::OnDestroy() {
    // What the current state holds must go while the scene's services are still there.
    gameStateMachine.reset();
}

void CoreGameLoop::OnPreStartGame() {
    windowShower->Show(Velto::GUI::WindowType<BriefingWindow>, WindowLayer::Foreground);
    chosenPreboostersStorageCreator->Create();
}

void CoreGameLoop::OnLevelSaveResult(const LevelSaveResultSignal& result) {
    if (result.isSuccess) {
        signalBus->Fire<LevelSaveResultSignal::LevelCompleteSignal>();
    } else {
        pauseHandler->Pause();
        windowShower->Show(Velto::GUI::WindowType<LevelFailWindow>, WindowLayer::Foreground);
        signalBus->Fire<LevelSaveResultSignal::LevelFailSignal>();
    }
}

void CoreGameLoop::OnAllPreboostersApplied() {
    // The last of them may report after the player has left the level.
    if (gameStateMachine->IsIn<GameApplyPreboostersState>()) {
        gameStateMachine->SetState<GamePlayingState>();
    }
}

void CoreGameLoop::OnUserTryRestart() {
    // During the spawn or the streak bonus this is false, so a restart request there merely
    // resumes the game, as it does after a win. A failed level is not won, so it can be restarted.
    const bool hasBegun =
        gameStateMachine->IsIn<GamePlayingState>() || gameStateMachine->IsIn<GameApplyPreboostersState>();
    if (!hasBegun || levelEnd->IsWon()) {
        pauseHandler->Resume();
        return;
    }

    // Only time goes on: the pile settles behind the briefing, but cannot be played.
    Engine::Clock::Current().SetTimeScale(1);
    // This runs before the life check, so it happens even when no life is left and the briefing
    // has to wait for the lives offer.
    levelEnd->Restart();
    canPlayChecker->Check(Guard([this] { signalBus->Fire<PreStartGameSignal>(); }));
}

// Leaves the current state by way of the clear state and enters State one frame later. Both
// callers keep the routine in the same transition member.
template <class State>
Engine::Routine CoreGameLoop::ClearAndEnter() {
    gameStateMachine->SetState<GameLevelClearState>();
    co_await Engine::NextFrame();  // what was destroyed is gone by then
    gameStateMachine->SetState<State>();
}

void CoreGameLoop::GoToMeta() {
    transition = Run(ClearAndEnter<GameMetaIdleState>());
}

// LevelRestartSignal gets here through the life check, GoToTheNextLevelSignal without one.
void CoreGameLoop::SpawnNewLevel() {
    transition = Run(ClearAndEnter<GameLevelSpawnState>());
}

}  // namespace Quarn::Pellando
