#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/SignalBus.h"
#include "velto/common/states/IState.h"

namespace Quarn::Pellando {

class GameStateMachine;

/// Base of the states of the core game, which do their work on entry and exit.
class GameState : public Velto::Common::DummyState {
public:
    explicit GameState(GameStateMachine& gameStateMachine) : gameStateMachine(gameStateMachine) {}

protected:
    GameStateMachine& gameStateMachine;
    Engine::Injected<Engine::SignalBus> signalBus;
};

/// Where the machine waits until the scene has started.
class GameIdleState : public GameState {
public:
    using GameState::GameState;
};

}  // namespace Quarn::Pellando
