/*
 * Turns both kinds of spawn plan into batches of prefabs by way of ContainersOf. They differ in
 * where the ranks come from: ConcreteSpawnConfigurator has them in its own data, while
 * GradeSpawnConfigurator yields nothing until ApplyRankedUnitTree has handed it a spawn list.
 */
#include "simulation/levels/SpawnConfigurator.h"

#include "engine/core/TypeRegistry.h"
#include "simulation/units/IUnitEntityPrefabProvider.h"

#include <fmt/core.h>

namespace Quarn::Pellando {
namespace {

// The tree can double with every grade, so a slip of the finger must not get as far as the builder.
constexpr int MaxGrade = 12;

std::vector<SpawnContainer> ContainersOf(const std::vector<RankedData>& ranks,
                                         const IUnitEntityPrefabProvider& provider) {
    std::vector<SpawnContainer> containers;
    for (const auto [rank, count] : ranks) {
        // A skipped rank leaves no empty batch, so positions in the result need not match those in
        // the plan.
        if (const auto prefab = provider.TryGetEntityPrefab(rank)) {
            containers.push_back({*prefab, count});
        }
    }
    return containers;
}

}  // namespace

ENGINE_REGISTER(SpawnConfigurator, GradeSpawnConfigurator);
ENGINE_REGISTER(SpawnConfigurator, ConcreteSpawnConfigurator);

void GradeData::ReadJson(const Engine::JsonReader& in) {
    Engine::ReadFields(in, *this);
    // Tree shifts the count left by grade - 1, so grade 0 would be an undefined shift by -1. At
    // grade 12 one unit is already worth 2048.
    if (grade < 1 || grade > MaxGrade || count < 0) {
        in.Fail(fmt::format("a grade runs from 1 to {}, and its count from 0", MaxGrade));
    }
}

std::vector<SpawnContainer>
GradeSpawnConfigurator::GetSpawnContainers(const IUnitEntityPrefabProvider& provider) const {
    return ContainersOf(rankedUnitTree, provider);
}

std::vector<SpawnContainer>
ConcreteSpawnConfigurator::GetSpawnContainers(const IUnitEntityPrefabProvider& provider) const {
    return ContainersOf(rankDatas, provider);
}

}  // namespace Quarn::Pellando
