/*
 * Declares the state that brings in a level. Its work outlasts Enter in two routines, one that
 * loads the level and one that moves on after the first landing, and the state keeps their handles
 * so that Exit can stop them.
 */
#pragma once

#include "engine/core/Routine.h"
#include "level/loop/states/GameState.h"

namespace Engine {
class Resources;
}

namespace Quarn::Pellando {

class BoardMover;
class ConfigsRepository;
class ExtendedSoundPlayer;
class GameplayObjectsCreator;
class IUnitEntityPrefabProvider;
class LevelProgressData;
class MenuChecker;
class Timer;
struct LevelConfig;
struct SpawnConfig;

/// Slides the board in and has the level's units dropped on it. It ends when the first one lands, once the game is not
/// paused.
class GameLevelSpawnState : public GameState {
public:
    using GameState::GameState;

    void Enter() override;
    void Exit() override;

private:
    // The config is taken by value, so the routine's frame shares ownership and keeps it alive
    // after Enter has returned.
    Engine::Routine WaitAndLoadLevel(float duration, std::shared_ptr<LevelConfig> levelConfig);
    void OnFirstLanding();
    // Has to be a routine because it may wait for a pause to end before it changes the state.
    Engine::Routine MoveOn();

    Engine::Injected<ConfigsRepository> configsRepository;
    Engine::Injected<Engine::Resources> resources;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<BoardMover> boardMover;
    Engine::Injected<IUnitEntityPrefabProvider> unitEntityPrefabProvider;
    Engine::Injected<Timer> timer;
    Engine::Injected<SpawnConfig> spawnConfig;
    Engine::Injected<GameplayObjectsCreator> gameplayObjectsCreator;
    Engine::Injected<MenuChecker> menuChecker;
    Engine::Injected<ExtendedSoundPlayer> sounds{"Multiple"};
    // Dropped in Exit, so landings in later states do not reach this one.
    Engine::Subscription firstLanding;
    Engine::RunningRoutine loading;
    Engine::RunningRoutine movingOn;
};

}  // namespace Quarn::Pellando
