#pragma once

#include "engine/inject/Injected.h"
#include "simulation/levels/TreeBuilder.h"
#include "simulation/units/IUnitEntityPrefabProvider.h"
#include "simulation/units/UnitTemplate.h"

namespace Engine {
class Resources;
class World;
}  // namespace Engine

namespace Quarn::Pellando {

struct BoardConfig;

enum class UnitPrefabsLoadState { Idle, Loading, Loaded };

/// Makes a level's unit templates from its merge tree. It lives as long as the app, and keeps the models of the level
/// it holds: the next level builds only its new toys, and the others' meshes leave the heap and the GPU.
///
/// The load itself belongs to the provider: it goes on when whoever asked for it is stopped, and ends when another
/// level is asked for.
class UnitsEntitiesCustomPrefabProvider : public IUnitEntityPrefabProvider, private ITreeConfigurator<AssetReference> {
public:
    const std::map<int, Engine::Entity>& UnitEntityPrefabs() const override { return unitEntityPrefabs; }
    Engine::Routine Load(std::shared_ptr<LevelConfig> level) override;
    Engine::Routine WaitForLoadComplete(std::shared_ptr<LevelConfig> level) override;
    void UnLoad() override;
    void Dispose() override { UnLoad(); }

    UnitPrefabsLoadState LoadState() const;

private:
    /// A rank whose model is ready.
    struct LoadedUnitAssetData {
        UnitComponentData ranks;
        int depth = 0;  // merges between this rank and the final unit
        const UnitModel* model = nullptr;
    };

    void SetupRoot(int id, int parentID, const AssetReference& model) override { SetEntity(id, parentID, model); }
    void SetEntity(int id, int parentID, const AssetReference& model) override;

    Engine::Routine LoadLevel(GradeSpawnConfigurator& plan);
    const UnitModel& LoadAssetReference(const AssetReference& reference);
    void Convert(const GradeSpawnConfigurator& plan);
    void ReleaseOtherModels();  // once the level's templates are made

    Engine::Injected<Engine::World> world;
    Engine::Injected<UnitBodyConfig> unitBodyConfig;
    Engine::Injected<BoardConfig> boardConfig;
    Engine::Injected<Engine::Resources> resources;
    Engine::Injected<Engine::RoutineScheduler> scheduler;

    std::map<AssetReference, UnitModel> models;
    std::map<int, LoadedUnitAssetData> loadedUnitAssetDatas;  // by rank id
    std::map<int, Engine::Entity> unitEntityPrefabs;
    std::shared_ptr<LevelConfig> levelConfig;  // the level that is held or being loaded
    Engine::RunningRoutine loading;
};

}  // namespace Quarn::Pellando
