#pragma once

#include "engine/ecs/World.h"
#include "simulation/units/IUnitEntityPrefabProvider.h"

namespace Engine {
class Resources;
}

namespace Quarn::Pellando {

class IUnitConfigurationProvider;
struct CoreGameConfig;
struct UnitBodyConfig;

/// Makes one template a frame from a fixed list of unit configurations, whatever the level. The game's levels use
/// UnitsEntitiesCustomPrefabProvider instead.
class UnitsEntitiesResourcePrefabProvider : public IUnitEntityPrefabProvider {
public:
    const std::map<int, Engine::Entity>& UnitEntityPrefabs() const override { return unitEntityPrefabs; }
    Engine::Routine Load(std::shared_ptr<LevelConfig> level) override;
    Engine::Routine WaitForLoadComplete(std::shared_ptr<LevelConfig>) override { co_await Engine::NextFrame(); }
    void UnLoad() override;
    void Dispose() override { UnLoad(); }

private:
    Engine::Injected<Engine::World> world;
    Engine::Injected<CoreGameConfig> coreGameConfig;
    Engine::Injected<UnitBodyConfig> unitBodyConfig;
    Engine::Injected<IUnitConfigurationProvider> configurations;
    Engine::Injected<Engine::Resources> resources;
    std::map<int, Engine::Entity> unitEntityPrefabs;
};

}  // namespace Quarn::Pellando
