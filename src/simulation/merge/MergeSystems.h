#pragma once

#include "engine/ecs/System.h"
#include "simulation/merge/MergeComponents.h"

namespace Engine {
class Input;
class SignalBus;
}  // namespace Engine

// The three steps from a merge request to the announcement of the new unit.
namespace Quarn::Pellando {

class IUnitEntityPrefabProvider;
struct LevelSettingsConfig;
struct UnitsMergeConfig;

/// Starts the requested merges one at a time: the two units glide to their midpoint and vanish there.
class OrderedMergeUnitSystem : public Engine::System {
    void OnUpdate() override;
    void StartMerge(Engine::Entity request, const OrderedMergeUnit& order);

    Engine::Injected<UnitsMergeConfig> unitsMergeConfig;
    Query<OrderedMergeUnit> requests{*this};
    double nextMergeTime = 0;  // on the world's clock
};

/// Creates the unit of the next rank when its time has come, and hands it to the finger that made it.
class MergedUnitCreateSystem : public Engine::System {
    void OnUpdate() override;
    void CreateUnit(Engine::Entity request, Engine::Entity prefab);

    Engine::Injected<IUnitEntityPrefabProvider> prefabProvider;
    Engine::Injected<UnitsMergeConfig> unitsMergeConfig;
    Engine::Injected<LevelSettingsConfig> levelSettingsConfig;
    Engine::Injected<Engine::Input> input;
    Query<MergedUnitComponent> pending{*this, Engine::Without<OrderedMergeUnit>()};
};

/// Fires UnitsMergeSignal for every merge.
class MergeEventSystem : public Engine::System {
    void OnUpdate() override;

    Engine::Injected<Engine::SignalBus> signalBus;
    Query<MergeEventComponent> events{*this};
};

}  // namespace Quarn::Pellando
