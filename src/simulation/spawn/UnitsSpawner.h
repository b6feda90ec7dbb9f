/*
 * Declares the scene component that creates units on request, with templates, points and rotations
 * coming from injected interfaces, so placement can change without touching the spawning code.
 */
#pragma once

#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"

namespace Quarn::Pellando {

class IPointProvider;
class IQuaternionProvider;
class IUnitEntityPrefabProvider;
struct LevelLoadSignal;
struct SpawnConfig;
struct SpawnContainer;
struct UnitSpawnSignal;

/// Drops a level's units onto the board, one spawn container a frame.
class UnitsSpawner : public Engine::Component {
    void OnEnable() override;
    void OnLevelLoad(const LevelLoadSignal& signal);
    void OnUnitSpawn(const UnitSpawnSignal& signal);

    // The two parts of distance are the shortest and the longest step between neighbouring units
    // of one container.
    Engine::Routine Spawn(std::vector<SpawnContainer> containers, Engine::Vec2 distance);
    void SpawnUnit(Engine::Entity prefab, Engine::Vec3 position, Engine::Quat rotation);

    Engine::Injected<SpawnConfig> spawnConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::World> world;
    Engine::Injected<IUnitEntityPrefabProvider> prefabProvider;
    Engine::Injected<IPointProvider> pointProvider;
    Engine::Injected<IQuaternionProvider> quaternionProvider;
    // Holds the level's spawn routine, which runs across frames and must stay reachable to be
    // stopped.
    Engine::RunningRoutine spawning;

    // The list is empty because the members are either injected or state of the running game.
    ENGINE_FIELDS(UnitsSpawner, (Engine::Component));
};

}  // namespace Quarn::Pellando
