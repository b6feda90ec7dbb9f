#include "engine/render/models/Hull.h"
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/ModelRecipe.h"
#include "engine/scene/Resources.h"
#include "level/data/LevelConfig.h"
#include "level/data/TreeBuilder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Quarn::Pellando {
namespace {

/// A level played without a board.
struct PaperBoard : ITreeConfigurator<AssetReference> {
    std::map<int, int, std::greater<>> parents;  // children first: a rank's id is above its parent's

    void SetupRoot(int id, int parentID, const AssetReference&) override { parents[id] = parentID; }
    void SetEntity(int id, int parentID, const AssetReference&) override { parents[id] = parentID; }

    /// The units of each rank that remain when every pair has been merged.
    std::map<int, int> MergeAll(const std::vector<RankedData>& spawnList) const {
        std::map<int, int> units;
        for (const auto [rank, count] : spawnList) {
            units[rank] += count;
        }
        for (const auto& [rank, parent] : parents) {
            units[parent] += units[rank] / Tree::Pair;
            units[rank] %= Tree::Pair;
        }
        std::erase_if(units, [](const auto& entry) { return entry.second == 0; });
        return units;
    }
};

class ShippedLevelsTest : public testing::Test, public Testing::TestEngine {
protected:
    std::vector<std::string> Levels() const {
        auto paths = resources.List("Data/Levels");
        EXPECT_GE(paths.size(), 60u);
        paths.emplace_back("Data/Tutorial/TutorialLevel");
        return paths;
    }

    Engine::Resources& resources = Engine::Resources::Current();
};

TEST_F(ShippedLevelsTest, EveryLevelMergesDownToItsFinalUnit) {
    for (const std::string& path : Levels()) {
        SCOPED_TRACE(path);
        const auto level = resources.Load<LevelConfig>(path);
        auto& plan = dynamic_cast<GradeSpawnConfigurator&>(*level->spawnConfigurator);
        PaperBoard board;
        TreeBuilder<AssetReference> builder(board);
        const auto build = Engine::Run(builder.BuildTree(
            {level->finalUnitAssetReference, plan, plan.unitPool.assetReferences, level->PreFinalUnitsPool()}));
        Step();

        EXPECT_THAT(board.MergeAll(plan.RankedUnitTree()), testing::ElementsAre(testing::Pair(1, 1)));
        int units = 0;
        for (const GradeData& grade : plan.gradeDatas) {
            units += grade.count;
        }
        EXPECT_EQ(std::ssize(board.parents), units) << "a level of N units has N ranks";
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ShippedLevelsTest, NoShuffleCanGiveTwoRanksOneModel) {
    for (const std::string& path : Levels()) {
        const auto level = resources.Load<LevelConfig>(path);
        auto models = dynamic_cast<GradeSpawnConfigurator&>(*level->spawnConfigurator).unitPool.assetReferences;
        std::ranges::copy(level->preFinalUnitAssetReferences, std::back_inserter(models));
        models.push_back(level->finalUnitAssetReference);

        std::set<AssetReference> seen;
        for (const AssetReference& model : models) {
            EXPECT_TRUE(seen.insert(model).second) << path << " has " << model << " twice";
            EXPECT_TRUE(resources.Exists(model)) << path << " names the missing " << model;
        }
    }
}

TEST_F(ShippedLevelsTest, EveryToyKeepsItsBudgetsAndFitsItsHull) {
    const auto toys = resources.List("Models/Toys");
    EXPECT_GE(toys.size(), 96u);
    for (const std::string& path : toys) {
        SCOPED_TRACE(path);
        const Engine::MeshData mesh = Engine::BuildMesh(*resources.Load<Engine::ModelRecipe>(path));
        const auto hull = Engine::BuildHull(mesh);
        EXPECT_LE(mesh.TriangleCount(), 800u);
        ASSERT_LE(hull.size(), 32u);

        float overhang = 0;
        for (const Engine::MeshVertex& vertex : mesh.vertices) {
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f);
            const auto beyond = [&](Engine::Vec3 point) { return glm::dot(vertex.position - point, vertex.normal); };
            overhang = std::max(overhang, beyond(std::ranges::min(hull, {}, beyond)));
        }
        EXPECT_LT(overhang, 0.12f) << "this much of the toy would sink into the tray";
    }
}

}  // namespace
}  // namespace Quarn::Pellando
