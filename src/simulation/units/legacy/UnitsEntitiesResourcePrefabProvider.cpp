/*
 * Builds one template entity per unit configuration, keyed by rank id, and destroys them again on
 * unload. Load clears the earlier templates first and then adds to the map step by step, so the
 * map is incomplete until the routine has ended.
 */
#include "simulation/units/legacy/UnitsEntitiesResourcePrefabProvider.h"

#include "engine/render/RenderFrame.h"
#include "engine/render/models/ModelRecipe.h"
#include "simulation/units/CoreGameConfig.h"
#include "simulation/units/UnitTemplate.h"
#include "simulation/units/legacy/UnitConfiguration.h"

namespace Quarn::Pellando {

namespace {

UnitModel LoadModel(Engine::Resources& content, const std::string& path) {
    return UnitModel(*content.Load<Engine::ModelRecipe>(path));
}

}  // namespace

Engine::Routine UnitsEntitiesResourcePrefabProvider::Load(std::shared_ptr<LevelConfig>) {
    UnLoad();
    UnitModel model = LoadModel(*resources, coreGameConfig->unitPrefab);
    for (const auto& unit : configurations->UnitConfigurations()) {
        // Only the mesh is replaced for each rank; the rest of the model comes from the shared
        // unit prefab.
        model.mesh = LoadModel(*resources, unit->mesh).mesh;
        const auto prefab = CreateUnitTemplate(*world, model, {unit->rankID, unit->NextRankID()}, 1, *unitBodyConfig);
        world->Get<Engine::RenderMesh>(prefab).tint = unit->material;
        unitEntityPrefabs[unit->rankID] = prefab;
        co_await Engine::NextFrame();
    }
}

void UnitsEntitiesResourcePrefabProvider::UnLoad() {
    // The map is emptied before the first entity is destroyed, so it does not list a dead
    // template.
    for (const auto& [rankID, prefab] : std::exchange(unitEntityPrefabs, {})) {
        world->Destroy(prefab);
    }
}

}  // namespace Quarn::Pellando
