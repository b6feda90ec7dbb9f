/*
 * Checks how level data becomes model queues, spawn containers and level positions, without
 * starting the engine. Configs are built in code or parsed from JSON text, and a fixed template
 * map takes the place of loaded prefabs.
 */
#include "simulation/levels/LevelConfig.h"

#include "simulation/units/IUnitEntityPrefabProvider.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

// Only the map matters here; the routines end at once and the rest does nothing.
struct FixedTemplates : IUnitEntityPrefabProvider {
    std::map<int, Engine::Entity> templates;

    const std::map<int, Engine::Entity>& UnitEntityPrefabs() const override { return templates; }
    Engine::Routine Load(std::shared_ptr<LevelConfig>) override { co_return; }
    Engine::Routine WaitForLoadComplete(std::shared_ptr<LevelConfig>) override { co_return; }
    void UnLoad() override {}
    void Dispose() override {}
};

TEST(LevelConfig, PreFinalModelsFillQueuesOfDoublingLength) {
    // Queue lengths go 1, 2, 4 and so on, and the last queue takes what is left: 8 models give 1 +
    // 2 + 4 and a remainder of 1.
    const std::pair<std::size_t, std::vector<std::size_t>> cases[] = {
        {0, {}}, {1, {1}}, {3, {1, 2}}, {4, {1, 2, 1}}, {8, {1, 2, 4, 1}}};
    for (const auto& [models, expected] : cases) {
        LevelConfig level;
        level.preFinalUnitAssetReferences.resize(models);
        std::vector<std::size_t> lengths;
        for (const auto& queue : level.PreFinalUnitsPool()) {
            lengths.push_back(queue.size());
        }
        EXPECT_EQ(lengths, expected);
    }
}

TEST(LevelConfig, AFixedPlanSkipsRanksWithoutATemplateAndKeepsEmptyBatches) {
    const auto level = Engine::FromJsonText<LevelConfig>(R"({"time": 90.7, "spawnConfigurator": {
        "type": "ConcreteSpawnConfigurator",
        "rankDatas": [{"rank": 3, "count": 2}, {"rank": 9, "count": 4}, {"rank": 5, "count": 0}]}})");
    // Rank 9 is missing here, so three entries give two containers in the plan's order. Rank 5 has
    // a template and is kept although its count is 0.
    FixedTemplates provider;
    provider.templates = {{3, Engine::Entity{30, 1}}, {5, Engine::Entity{50, 1}}};

    const auto containers = level.spawnConfigurator->GetSpawnContainers(provider);

    // The fraction is cut off, not rounded to 91.
    EXPECT_EQ(level.Time(), 90);
    ASSERT_EQ(containers.size(), 2u);
    EXPECT_EQ(containers[0].prefab, provider.templates[3]);
    EXPECT_EQ(containers[0].count, 2);
    EXPECT_EQ(containers[1].prefab, provider.templates[5]);
    EXPECT_EQ(containers[1].count, 0);
}

TEST(LevelConfig, AnImpossibleGradeIsRefused) {
    // The last text leaves out the grade, so its negative count is what has to be refused.
    for (const auto* text : {R"({"grade": 0, "count": 2})", R"({"grade": 33, "count": 2})", R"({"count": -2})"}) {
        EXPECT_THROW(Engine::FromJsonText<GradeData>(text), Engine::JsonError) << text;
    }
}

TEST(LevelCycleConfig, RepeatsFromItsLowerBorder) {
    // Five levels with a border of 2 repeat positions 2 to 4, a cycle of three: index 5 goes back
    // to 2, 7 gives 4 and 8 is 2 again.
    LevelCycleConfig cycle{std::vector<LevelConfig>(5), 2};
    for (const auto& [index, position] : {std::pair{0, 0u}, {4, 4u}, {5, 2u}, {7, 4u}, {8, 2u}}) {
        // Addresses are compared, because equal contents would not tell one default level from
        // another.
        EXPECT_EQ(&cycle.GetLevel(index), &cycle.levels[position]);
    }
    // A border equal to the number of levels leaves a cycle of length zero, which must throw.
    cycle.lowerBorderCycleLevel = 5;
    EXPECT_THROW(cycle.GetLevel(5), std::out_of_range);
}

}  // namespace
}  // namespace Quarn::Pellando
