/*
 * Declares the component that owns the game state machine and drives it from two sides: the
 * updater calls UpdateManually, and signals call the private handlers. The machine lives from
 * Awake to OnDestroy, and the handlers rely on it being there.
 */
#pragma once

#include "level/loop/GameStateMachine.h"
#include "velto/common/updates/UpdatableComponent.h"

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class CanPlayChecker;
class ChosenPreboostersStorageCreator;
class IPauseHandler;
struct LevelSaveResultSignal;

/// Runs the core-game scene: it turns the signals of windows and of the board into changes of state.
class CoreGameLoop : public Velto::Common::UpdatableComponent, public Velto::Common::IRegularUpdatable {
public:
    // Call this only between Awake and OnDestroy, since the pointer is null outside that span.
    const GameStateMachine& StateMachine() const { return *gameStateMachine; }

    void UpdateManually(float) override { gameStateMachine->Update(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnPreStartGame();
    void OnLevelSaveResult(const LevelSaveResultSignal& result);
    void OnAllPreboostersApplied();
    void OnUserTryRestart();

    void GoToMeta();
    void SpawnNewLevel();

    // The body is in the .cpp, which is enough because only GoToMeta and SpawnNewLevel there
    // instantiate it.
    template <class State>
    Engine::Routine ClearAndEnter();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<GameStateMachine::Factory> gameStateMachineFactory;
    Engine::Injected<Velto::Common::IUpdater<IRegularUpdatable>> updater;
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<LevelEnd> levelEnd;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<CanPlayChecker> canPlayChecker;
    Engine::Injected<ChosenPreboostersStorageCreator> chosenPreboostersStorageCreator;
    std::unique_ptr<GameStateMachine> gameStateMachine;
    // Holds ClearAndEnter over the frame between the clear state and the one that follows.
    Engine::RunningRoutine transition;

    ENGINE_FIELDS(CoreGameLoop, (Velto::Common::UpdatableComponent));
};

}  // namespace Quarn::Pellando
