#pragma once

#include "level/loop/states/GameState.h"

namespace Engine {
class World;
}

namespace Quarn::Pellando {

class BoardMover;
class GameplayObjectsDisposer;
class LevelFailApplierStorage;
struct SpawnConfig;

/// Takes away whatever a level has left, and the board with it.
class GameLevelClearState : public GameState {
public:
    using GameState::GameState;

    void Enter() override;

private:
    Engine::Injected<Engine::World> world;
    Engine::Injected<BoardMover> boardMover;
    Engine::Injected<SpawnConfig> spawnConfig;
    Engine::Injected<GameplayObjectsDisposer> gameplayObjectsDisposer;
    Engine::Injected<LevelFailApplierStorage> levelFailApplierStorage;
};

}  // namespace Quarn::Pellando
