/*
 * Builds merge trees from grade plans and compares what the builder reports with expected text and
 * lists. The fixture is itself the configurator: the builder calls back into SetupRoot and
 * SetEntity, which note each rank, its parent and its model in the order they arrive. The plan
 * outlives the build, so a test can also read the spawn list and the shuffled pool from it.
 */
#include "simulation/levels/TreeBuilder.h"

#include "simulation/levels/LevelConfig.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using testing::ElementsAre;

class TreeBuilderTest : public testing::Test, public Testing::TestEngine, private ITreeConfigurator<AssetReference> {
protected:
    void Build(std::vector<GradeData> grades, std::vector<AssetReference> preFinal, std::vector<AssetReference> pool) {
        LevelConfig level;
        level.preFinalUnitAssetReferences = std::move(preFinal);
        plan.gradeDatas = std::move(grades);
        plan.unitPool.assetReferences = std::move(pool);
        // Cleared so that one test can build several times; the log is not, and gathers errors
        // over all its builds.
        ranks.clear();
        models.clear();

        TreeBuilder<AssetReference> builder(*this);
        const auto build = Service<Engine::RoutineScheduler>().Run(
            builder.BuildTree({"final", plan, plan.unitPool.assetReferences, level.PreFinalUnitsPool()}));
        Step();
        // The build has to finish within this one frame, since the builder and the level are
        // locals of this function.
        ASSERT_FALSE(build.IsRunning());
    }

    GradeSpawnConfigurator plan;
    std::string ranks;  // "id>parent" in the order reported
    std::vector<AssetReference> models;

private:
    // The root comes first and has no leading space, which gives texts such as "1>-1 2>1".
    void SetupRoot(int id, int parentID, const AssetReference& model) override {
        ranks += fmt::format("{}>{}", id, parentID);
        models.push_back(model);
    }

    void SetEntity(int id, int parentID, const AssetReference& model) override {
        ranks += fmt::format(" {}>{}", id, parentID);
        models.push_back(model);
    }
};

// Two units of a rank merge into one of its parent. With {1, 8}, two each of ranks 5 and 6 make
// two of rank 3, which make one of rank 2; ranks 7 and 8 make the other by way of rank 4. A unit
// of grade 3 is worth four of grade 1, so {3, 1}, {1, 4} fills the same tree with a single rank 2
// in place of one half.
TEST_F(TreeBuilderTest, APlanGivesItsRanksAndItsSpawnList) {
    const struct {
        std::vector<GradeData> grades;
        std::string ranks;
        std::vector<RankedData> spawnList;
    } cases[] = {
        {{{1, 8}}, "1>-1 2>1 3>2 5>3 6>3 4>2 7>4 8>4", {{5, 2}, {6, 2}, {7, 2}, {8, 2}}},
        {{{3, 1}, {1, 4}}, "1>-1 2>1 3>2 4>3 5>3", {{2, 1}, {4, 2}, {5, 2}}},
        {{{2, 2}, {1, 4}}, "1>-1 2>1 3>2 4>2 5>4 6>4", {{3, 2}, {5, 2}, {6, 2}}},
        {{{3, 1}, {2, 1}, {1, 2}}, "1>-1 2>1 3>2 4>3", {{2, 1}, {3, 1}, {4, 2}}},
        {{{1, 2}}, "1>-1 2>1", {{2, 2}}},
        // Plans that cannot be merged all the way still build.
        {{{1, 6}}, "1>-1 2>1 3>2 5>3 6>3 4>2 7>4 8>4", {{5, 2}, {6, 2}, {7, 2}}},
        {{{1, 4}, {1, 2}}, "1>-1 2>1 3>2 5>3 6>3 4>2", {{5, 2}}},
        {{{1, 1}}, "1>-1 2>1", {}},
        {{{1, 0}}, "1>-1 2>1", {}},
        {{}, "1>-1 2>1", {}},
    };
    for (const auto& expected : cases) {
        // The largest trees here have eight ranks. The root takes "final", so seven toys are
        // enough, and being equal they make the shuffle irrelevant.
        Build(expected.grades, {}, std::vector<AssetReference>(7, "toy"));
        EXPECT_EQ(ranks, expected.ranks);
        EXPECT_EQ(plan.RankedUnitTree(), expected.spawnList) << expected.ranks;
    }
}

// The queues are m1, then m2 and m3, then m4 to m7, one for each depth below the root. Ranks are
// reported branch by branch, 1 2 3 5 6 4 7 8, so m4 and m5 come before m3. The pool is not
// touched.
TEST_F(TreeBuilderTest, PreFinalModelsGoToTheRanksOfTheirDepth) {
    Build({{1, 8}}, {"m1", "m2", "m3", "m4", "m5", "m6", "m7"}, {"unused"});
    EXPECT_THAT(models, ElementsAre("final", "m1", "m2", "m4", "m5", "m3", "m6", "m7"));
}

TEST_F(TreeBuilderTest, DeeperRanksDrawFromTheBackOfTheShuffledPool) {
    const std::vector<AssetReference> pool{"a", "b", "c", "d", "e", "f", "g", "h"};
    Build({{1, 8}}, {"m1", "m2", "m3"}, pool);

    const auto& shuffled = plan.unitPool.assetReferences;
    EXPECT_NE(shuffled, pool);
    // An assertion, because the elements are indexed up to 7 below.
    ASSERT_THAT(shuffled, testing::UnorderedElementsAreArray(pool));
    EXPECT_THAT(models, ElementsAre("final", "m1", "m2", shuffled[7], shuffled[6], "m3", shuffled[5], shuffled[4]));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TreeBuilderTest, AShortageOfModelsIsLoggedAndTheBuildGoesOn) {
    Build({{1, 4}}, {"m1", "m2"}, {"spare"});
    EXPECT_THAT(models, ElementsAre("final", "m1", "m2", "spare"));

    // Rank 3 takes the only spare and nothing is left for rank 4, which is then not reported at
    // all.
    Build({{1, 4}}, {"m1"}, {"spare"});
    EXPECT_EQ(ranks, "1>-1 2>1 3>2");
    EXPECT_THAT(log.Errors(), ElementsAre("Not enough Items in Pre Final Pool!", "Not enough Items in Pool!"));
}

}  // namespace
}  // namespace Quarn::Pellando
