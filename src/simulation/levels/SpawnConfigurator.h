#pragma once

#include "engine/core/Describe.h"
#include "engine/ecs/Entity.h"
#include "simulation/levels/UnitPool.h"

#include <vector>

namespace Quarn::Pellando {

class IUnitEntityPrefabProvider;

/// One batch of identical units for the spawner.
struct SpawnContainer {
    Engine::Entity prefab;
    int count = 0;
};

/// So many units of one rank.
struct RankedData {
    int rank = 0;
    int count = 0;

    bool operator==(const RankedData&) const = default;

    ENGINE_FIELDS(RankedData, (), rank, count);
};

/// So many units that are each worth 2^(grade - 1) units of grade 1.
struct GradeData {
    int grade = 1;
    int count = 0;

    void ReadJson(const Engine::JsonReader& in);

    ENGINE_FIELDS(GradeData, (), grade, count);
};

/// A level's plan of what to spawn.
class SpawnConfigurator {
public:
    static constexpr std::string_view JsonDiscriminator = "type";

    virtual ~SpawnConfigurator() = default;

    /// The batches in spawn order. A rank that has no template is left out.
    virtual std::vector<SpawnContainer> GetSpawnContainers(const IUnitEntityPrefabProvider& provider) const = 0;
};

/// The plan of ordinary levels: counts by grade, which the tree builder turns into counts by rank.
class GradeSpawnConfigurator : public SpawnConfigurator {
public:
    UnitPool unitPool;
    std::vector<GradeData> gradeDatas;

    void ApplyRankedUnitTree(std::vector<RankedData> spawnList) { rankedUnitTree = std::move(spawnList); }
    const std::vector<RankedData>& RankedUnitTree() const { return rankedUnitTree; }

    std::vector<SpawnContainer> GetSpawnContainers(const IUnitEntityPrefabProvider& provider) const override;

private:
    std::vector<RankedData> rankedUnitTree;

    ENGINE_FIELDS(GradeSpawnConfigurator, (), unitPool, gradeDatas);
};

/// A fixed plan that names ranks of whichever tree is loaded.
class ConcreteSpawnConfigurator : public SpawnConfigurator {
public:
    std::vector<RankedData> rankDatas;

    std::vector<SpawnContainer> GetSpawnContainers(const IUnitEntityPrefabProvider& provider) const override;

    ENGINE_FIELDS(ConcreteSpawnConfigurator, (), rankDatas);
};

}  // namespace Quarn::Pellando
