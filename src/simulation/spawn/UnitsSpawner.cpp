/*
 * Turns signals into units: a level load starts a routine that spreads the level's containers over
 * several frames, while a UnitSpawnSignal places a single unit at once. Both ways end in
 * SpawnUnit, which copies a template, places the copy and announces it. The level's routine is
 * held in a field so that GoToMetaSignal can stop it halfway.
 */
#include "simulation/spawn/UnitsSpawner.h"

#include "engine/ecs/Pose.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/ground/GroundComponents.h"
#include "simulation/levels/LevelConfig.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "simulation/motion/MotionComponents.h"
#include "simulation/spawn/SpawnConfig.h"
#include "simulation/spawn/SpawnPlacement.h"
#include "simulation/units/IUnitEntityPrefabProvider.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(UnitsSpawner);

void UnitsSpawner::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe(this, &UnitsSpawner::OnUnitSpawn));
    KeepWhileEnabled(signalBus->Subscribe(this, &UnitsSpawner::OnLevelLoad));
    KeepWhileEnabled(signalBus->Subscribe<GoToMetaSignal>([this] { spawning.Stop(); }));
}

void UnitsSpawner::OnLevelLoad(const LevelLoadSignal& signal) {
    const LevelConfig& level = *signal.levelConfig;
    spawning =
        Run(Spawn(level.spawnConfigurator->GetSpawnContainers(*prefabProvider), level.levelSpawnConfig.distance));
}

void UnitsSpawner::OnUnitSpawn(const UnitSpawnSignal& signal) {
    // A rank without a template is skipped, and no instantiate signal is fired for it.
    if (const auto prefab = prefabProvider->TryGetEntityPrefab(signal.rankID)) {
        SpawnUnit(*prefab, signal.position, Engine::Random::Current().Rotation());
    }
}

// The containers are taken by value because the routine outlives the call that starts it; a
// reference to the temporary list would dangle after the first co_await.
Engine::Routine UnitsSpawner::Spawn(std::vector<SpawnContainer> containers, Engine::Vec2 distance) {
    for (const SpawnContainer& container : containers) {
        Engine::Vec3 point = pointProvider->GetPoint();
        for (int i = 0; i < container.count; ++i) {
            SpawnUnit(container.prefab, point, quaternionProvider->Get());
            // This also runs after the last unit, which moves a provider with a fixed list on.
            // With three points, a container of two units uses the first and second, and the next
            // container starts at the third.
            point = pointProvider->GetPoint(point, distance);
        }
        // The wait follows the last container too, so the end signal comes a frame after its
        // units. With no containers it fires at once.
        co_await Engine::NextFrame();
    }
    signalBus->Fire<LevelSpawnEndSignal>();
}

void UnitsSpawner::SpawnUnit(Engine::Entity prefab, Engine::Vec3 position, Engine::Quat rotation) {
    const Engine::Entity unit = world->Instantiate(prefab);
    auto& pose = world->Get<Engine::Pose>(unit);
    pose.position = position;
    pose.rotation = rotation;
    world->Add<FirstTimeGroundingComponent>(unit);
    world->Add(unit, LinearFatigueComponent{spawnConfig->fatigueDuration, spawnConfig->fatigueVelocity});
    // Fired last, so that listeners find the unit placed and with its components.
    signalBus->Fire(UnitEntityInstantiateSignal{unit, position});
}

}  // namespace Quarn::Pellando
