/*
 * Prepares a level's units: the merge tree is built, SetEntity records each rank with its depth
 * and model, and Convert turns the records into sized template entities. Load runs this as a
 * scheduled routine, whose handle lets others wait for it and lets UnLoad stop it. Models are kept
 * through UnLoad and dropped only after the next tree is built, so a model used by both levels is
 * not read twice.
 */
#include "simulation/units/UnitsEntitiesCustomPrefabProvider.h"

#include "engine/ecs/World.h"
#include "engine/render/models/ModelRecipe.h"
#include "engine/scene/Resources.h"
#include "simulation/board/BoardConfig.h"
#include "simulation/levels/LevelConfig.h"
#include "simulation/units/UnitBodyConfig.h"

#include <algorithm>

namespace Quarn::Pellando {

Engine::Routine UnitsEntitiesCustomPrefabProvider::Load(std::shared_ptr<LevelConfig> level) {
    auto* plan = dynamic_cast<GradeSpawnConfigurator*>(level->spawnConfigurator.get());
    // Any other kind of configurator is ignored, and so is a level that is already loading or
    // loaded. In the loading case this returns before the templates exist; WaitForLoadComplete
    // covers that.
    if (!plan || (level == levelConfig && LoadState() != UnitPrefabsLoadState::Idle)) {
        co_return;
    }
    UnLoad();
    levelConfig = level;
    loading = scheduler->Run(LoadLevel(*plan));
    co_await loading.Finished();
}

Engine::Routine UnitsEntitiesCustomPrefabProvider::WaitForLoadComplete(std::shared_ptr<LevelConfig> level) {
    co_await Load(level);
    // Load returns early if someone else is loading this level, so the running load is awaited
    // here. If another level has taken over in the meantime, its load is not waited for.
    if (level == levelConfig) {
        co_await loading.Finished();
    }
}

void UnitsEntitiesCustomPrefabProvider::UnLoad() {
    // Stopped first, so that a load in progress cannot add ranks or templates after the maps are
    // cleared.
    loading.Stop();
    for (const auto& [rankID, prefab] : unitEntityPrefabs) {
        world->Destroy(prefab);
    }
    unitEntityPrefabs.clear();
    loadedUnitAssetDatas.clear();
}

UnitPrefabsLoadState UnitsEntitiesCustomPrefabProvider::LoadState() const {
    if (loading.IsRunning()) {
        return UnitPrefabsLoadState::Loading;
    }
    // A load that ended without templates counts as Idle, so the same level can be loaded again.
    return unitEntityPrefabs.empty() ? UnitPrefabsLoadState::Idle : UnitPrefabsLoadState::Loaded;
}

Engine::Routine UnitsEntitiesCustomPrefabProvider::LoadLevel(GradeSpawnConfigurator& plan) {
    TreeBuilder<AssetReference> builder(*this);
    TreeBuilderData<AssetReference> data{levelConfig->finalUnitAssetReference, plan, plan.unitPool.assetReferences,
                                         levelConfig->PreFinalUnitsPool()};
    co_await builder.BuildTree(std::move(data));
    Convert(plan);
    ReleaseOtherModels();
}

void UnitsEntitiesCustomPrefabProvider::SetEntity(int id, int parentID, const AssetReference& model) {
    const auto parent = loadedUnitAssetDatas.find(parentID);
    // A rank whose parent is not recorded is a root with depth 0, so a parent has to be set before
    // its children to give them the right depth.
    const int depth = parent == loadedUnitAssetDatas.end() ? 0 : parent->second.depth + 1;
    // An id that is set twice keeps its first record. The record points into models, so that entry
    // must stay in place as long as the record does.
    loadedUnitAssetDatas.try_emplace(id, LoadedUnitAssetData{{id, parentID}, depth, &LoadAssetReference(model)});
}

const UnitModel& UnitsEntitiesCustomPrefabProvider::LoadAssetReference(const AssetReference& reference) {
    if (!models.contains(reference)) {
        // Read afresh, so that a toy's recipe leaves the heap with its model.
        models.try_emplace(reference, resources->Read<Engine::ModelRecipe>(reference));
    }
    return models.at(reference);
}

void UnitsEntitiesCustomPrefabProvider::ReleaseOtherModels() {
    std::erase_if(models, [this](const auto& entry) {
        // Compares addresses, not contents: a model stays if some rank's record points at this
        // very entry.
        return std::ranges::none_of(loadedUnitAssetDatas,
                                    [&](const auto& rank) { return rank.second.model == &entry.second; });
    });
}

void UnitsEntitiesCustomPrefabProvider::Convert(const GradeSpawnConfigurator& plan) {
    const UnitBodyConfig& body = *unitBodyConfig;
    int deepest = 0;
    for (const auto& [rankID, data] : loadedUnitAssetDatas) {
        deepest = std::max(deepest, data.depth);
    }
    // The deepest ranks have growth 1 and each level above multiplies it. With growthPerGrade 1.5
    // and three levels, the growths are 1, 1.5 and 2.25 from the leaves to the root.
    const auto growth = [&](const LoadedUnitAssetData& data) {
        return std::pow(body.growthPerGrade, static_cast<float>(deepest - data.depth));
    };

    float spawnedArea = 0;
    for (const auto& [rankID, count] : plan.RankedUnitTree()) {
        if (const auto data = loadedUnitAssetDatas.find(rankID); data != loadedUnitAssetDatas.end()) {
            // Growth is a length, so it counts squared as area: four units of growth 1 and two of
            // growth 1.5 add up to 4 + 4.5 = 8.5.
            spawnedArea += static_cast<float>(count) * growth(data->second) * growth(data->second);
        }
    }
    const float floorArea = body.boardShare * boardConfig->width * boardConfig->height;
    // With a floor area of 34 and the 8.5 above, the scale is the root of 4, which is 2. The lower
    // bound of 1 avoids a division by zero when no spawned rank has a record.
    const float smallestScale = std::sqrt(floorArea / std::max(spawnedArea, 1.0f));

    for (const auto& [rankID, data] : loadedUnitAssetDatas) {
        // The cap applies to each rank on its own: with a maxScale of 2.5, growth 1.5 would give 3
        // and is cut to 2.5, while the leaves keep their 2.
        const float scale = std::min(smallestScale * growth(data), body.maxScale);
        unitEntityPrefabs[rankID] = CreateUnitTemplate(*world, *data.model, data.ranks, scale, body);
    }
}

}  // namespace Quarn::Pellando
