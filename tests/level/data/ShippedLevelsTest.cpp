#include "engine/render/models/Hull.h"
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/ModelRecipe.h"
#include "engine/render/models/Shapes.h"
#include "engine/scene/Resources.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "simulation/levels/LevelConfig.h"
#include "simulation/levels/TreeBuilder.h"
#include "simulation/units/UnitBodyConfig.h"
#include "tests/support/RestPoses.h"
#include "tests/support/TestEngine.h"
#include "tests/support/ToyLooks.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ranges>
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

    Engine::Resources& resources = Service<Engine::Resources>();
};

TEST_F(ShippedLevelsTest, EveryLevelMergesDownToItsFinalUnit) {
    for (const std::string& path : Levels()) {
        SCOPED_TRACE(path);
        const auto level = resources.Load<LevelConfig>(path);
        auto& plan = dynamic_cast<GradeSpawnConfigurator&>(*level->spawnConfigurator);
        PaperBoard board;
        TreeBuilder<AssetReference> builder(board);
        const auto build = Service<Engine::RoutineScheduler>().Run(builder.BuildTree(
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

// A level draws up to 64 toys, so what the frame costs follows their average; one toy may spend more where its
// outline needs the sides.
TEST_F(ShippedLevelsTest, EveryToyKeepsItsBudgetsAndFitsItsHull) {
    const auto toys = resources.List("Models/Toys");
    EXPECT_GE(toys.size(), 96u);
    std::size_t triangles = 0;
    for (const std::string& path : toys) {
        SCOPED_TRACE(path);
        const Engine::MeshData mesh = Engine::BuildMesh(*resources.Load<Engine::ModelRecipe>(path));
        const auto hull = Engine::BuildHull(mesh);
        EXPECT_LE(mesh.TriangleCount(), 1200u);
        triangles += mesh.TriangleCount();
        ASSERT_LE(hull.size(), 32u);

        float overhang = 0;
        for (const Engine::MeshVertex& vertex : mesh.vertices) {
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f);
            const auto beyond = [&](Engine::Vec3 point) { return glm::dot(vertex.position - point, vertex.normal); };
            overhang = std::max(overhang, beyond(std::ranges::min(hull, {}, beyond)));
        }
        EXPECT_LT(overhang, 0.12f) << "this much of the toy would sink into the tray";
    }
    EXPECT_LE(triangles / toys.size(), 400u) << "triangles a toy on average";
}

/// Positive when the way from o over a to b turns left.
float Turn(Engine::Vec2 o, Engine::Vec2 a, Engine::Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The convex outline of the points, anticlockwise, by the monotone chain.
std::vector<Engine::Vec2> ConvexOutline(std::vector<Engine::Vec2> points) {
    std::ranges::sort(points, [](Engine::Vec2 a, Engine::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Engine::Vec2> outline;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = outline.size();
        for (const Engine::Vec2 next : points) {
            while (outline.size() >= start + 2 && Turn(outline.end()[-2], outline.back(), next) <= 1e-6f) {
                outline.pop_back();
            }
            outline.push_back(next);
        }
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

/// How far the point lies inside the convex outline of the points, or minus how far outside; minus infinity when they
/// enclose nothing.
float DepthWithin(const std::vector<Engine::Vec2>& points, Engine::Vec2 point) {
    const std::vector<Engine::Vec2> outline = ConvexOutline(points);
    if (outline.size() < 3) {
        return -std::numeric_limits<float>::infinity();
    }
    float depth = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        depth = std::min(depth, Turn(a, b, point) / glm::length(b - a));
    }
    return depth;
}

/// How far inside the ellipse about the origin, of these half-widths, the outline of the points cuts its corners at
/// worst.
float CornerCut(const std::vector<Engine::Vec2>& points, Engine::Vec2 halfWidths) {
    const std::vector<Engine::Vec2> outline = ConvexOutline(points);
    float cut = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Engine::Vec2 middle = (outline[i] + outline[(i + 1) % outline.size()]) / 2.0f;
        const Engine::Vec2 along = glm::normalize(middle);
        cut = std::max(cut, 1 / glm::length(along / halfWidths) - glm::length(middle));
    }
    return cut;
}

// The showpiece is made standing, and it must stay so until it flies off: the body turns about the middle of the
// toy's bounds, which has to lie well above the points that it stands on.
TEST_F(ShippedLevelsTest, EveryShowpieceStandsOnItsBase) {
    std::set<AssetReference> showpieces;
    for (const std::string& path : Levels()) {
        showpieces.insert(resources.Load<LevelConfig>(path)->finalUnitAssetReference);
    }
    EXPECT_EQ(showpieces.size(), 12u);
    for (const AssetReference& showpiece : showpieces) {
        const auto hull = Engine::BuildHull(Engine::BuildMesh(*resources.Load<Engine::ModelRecipe>(showpiece)));
        const float floor = std::ranges::min(hull, {}, [](Engine::Vec3 point) { return point.y; }).y;
        std::vector<Engine::Vec2> base;
        for (const Engine::Vec3 point : hull) {
            if (point.y < floor + 0.03f) {
                base.emplace_back(point.x, point.z);
            }
        }
        EXPECT_GT(DepthWithin(base, {0, 0}), 0.08f) << showpiece << " would tip over";
    }
}

// Dropped on the tray, a toy must not settle on a side that hides what it is: a toadstool on its cap shows a brown disc
// with a stump, a cone on its head a flat orange square.
TEST_F(ShippedLevelsTest, ToysLandOnTheSidesThatShowThem) {
    const struct {
        const char* toy;
        Engine::Vec3 hidingUp;  // the toy's own direction that points up when it lies so
    } cases[] = {
        {"Models/Toys/Fruit/toadstool", {0, -1, 0}},
        {"Models/Toys/Vehicles/traffic_cone", {0, -1, 0}},
    };
    const auto body = resources.Load<UnitBodyConfig>("Configs/UnitBodyConfig");
    for (const auto& [toy, hidingUp] : cases) {
        const auto poses =
            Testing::RestPosesOf(Engine::BuildMesh(*resources.Load<Engine::ModelRecipe>(toy)), *body, 96);
        float hidden = 0;
        for (const Testing::RestPose& pose : poses) {
            hidden += glm::dot(pose.up, hidingUp) > std::cos(glm::radians(35.0f)) ? pose.share : 0;
        }
        EXPECT_LT(hidden, 0.03f) << toy << " lands on the side that hides it";
    }
}

// The game is finding twins in a pile, so within one level no two toys may share both the colours that cover them and
// the shape of their outline, as seen from above in the ways they come to rest. Any of a level's pool may
// be drawn, so every pair of its toys counts.
TEST_F(ShippedLevelsTest, NoLevelHoldsTwoLookalikes) {
    const auto body = resources.Load<UnitBodyConfig>("Configs/UnitBodyConfig");
    std::map<AssetReference, Testing::ToyLook> looks;
    for (const std::string& toy : resources.List("Models/Toys")) {
        const Engine::MeshData mesh = Engine::BuildMesh(*resources.Load<Engine::ModelRecipe>(toy));
        looks[toy] = Testing::LookOf(mesh, Testing::RestPosesOf(mesh, *body, 48));
        if (std::getenv("PELLANDO_LOOKS")) {
            const auto& look = looks[toy];
            std::printf("%-40s %-14s size %.2f  views %zu\n", toy.c_str(),
                        fmt::format("{}", fmt::join(look.colours, "+")).c_str(), look.size, look.views.size());
        }
    }
    std::set<std::pair<AssetReference, AssetReference>> told;
    for (const std::string& path : Levels()) {
        const auto level = resources.Load<LevelConfig>(path);
        auto toys = dynamic_cast<GradeSpawnConfigurator&>(*level->spawnConfigurator).unitPool.assetReferences;
        std::ranges::copy(level->preFinalUnitAssetReferences, std::back_inserter(toys));
        toys.push_back(level->finalUnitAssetReference);
        std::ranges::sort(toys);
        for (auto a = toys.begin(); a != toys.end(); ++a) {
            for (auto b = std::next(a); b != toys.end(); ++b) {
                if (Testing::LookAlike(looks.at(*a), looks.at(*b)) && told.emplace(*a, *b).second) {
                    ADD_FAILURE() << *a << " and " << *b << " look alike ("
                                  << fmt::format("{}", fmt::join(looks.at(*a).colours, "+")) << ", outlines "
                                  << Testing::OutlineDistance(looks.at(*a), looks.at(*b)) << " apart), first in "
                                  << path;
                }
            }
        }
    }
}

/// How far apart the mesh reaches along x.
float Width(const Engine::MeshData& mesh) {
    const auto [least, greatest] = std::ranges::minmax(
        mesh.vertices | std::views::transform([](const auto& vertex) { return vertex.position.x; }));
    return greatest - least;
}

/// The worst corner, in pixels, that a round part shows: a ball seen along each of its axes, a lathe along the one it
/// turns about. `scale` takes the parts' units to pixels.
float WorstCorner(const std::vector<Engine::ModelPart>& parts, float scale) {
    float worst = 0;
    for (const Engine::ModelPart& part : parts) {
        const Engine::Vec3 pixels = part.scale * scale;  // a unit along each axis
        worst = std::max(worst, WorstCorner(part.parts, std::max({pixels.x, pixels.y, pixels.z})));
        const bool isBall = part.shape == Engine::ModelShape::Sphere;
        if (!isBall && (part.shape != Engine::ModelShape::Lathe || part.arc < 360)) {
            continue;
        }
        const Engine::MeshData mesh = Engine::BuildShape(part);
        const float radius = isBall ? 0 : std::ranges::max(part.outline, {}, &Engine::Vec2::x).x;
        const Engine::Vec3 halfWidths = isBall ? part.size / 2.0f : Engine::Vec3(radius, 0, radius);
        for (const auto& [across, up] : {std::pair(0, 2), std::pair(0, 1), std::pair(2, 1)}) {
            if (!isBall && up == 1) {
                continue;  // from the side a lathe shows its outline as it was drawn
            }
            std::vector<Engine::Vec2> points;
            for (const Engine::MeshVertex& vertex : mesh.vertices) {
                points.emplace_back(vertex.position[across] * pixels[across], vertex.position[up] * pixels[up]);
            }
            const Engine::Vec2 ellipse(halfWidths[across] * pixels[across], halfWidths[up] * pixels[up]);
            if (std::min(ellipse.x, ellipse.y) < std::max(ellipse.x, ellipse.y) / 2) {
                continue;  // a lens seen edge on, as a wing or a leaf, shows no corners
            }
            worst = std::max(worst, CornerCut(points, ellipse));
        }
    }
    return worst;
}

// The first lesson draws its toys far larger than a level does, and there the corners of a ball with too few sides
// show on its outline. Its showpiece flies off behind the banner at once, so only the three before it count.
TEST_F(ShippedLevelsTest, TheFirstLessonsToysShowNoCornersOnTheirRoundParts) {
    constexpr float PixelsPerUnit = 120;   // the lesson's apple is 118 pixels across at 540x960
    constexpr float VisibleCorner = 1.5f;  // pixels that an outline cuts inside the curve it stands for
    const auto lesson = resources.Load<LevelConfig>("Data/Tutorial/TutorialLevel");
    for (const AssetReference& toy : lesson->preFinalUnitAssetReferences) {
        const auto recipe = resources.Load<Engine::ModelRecipe>(toy);
        Engine::ModelRecipe asWritten = *recipe;
        asWritten.normalize = false;
        const float toyScale = Width(Engine::BuildMesh(*recipe)) / Width(Engine::BuildMesh(asWritten));
        EXPECT_LT(WorstCorner(recipe->parts, toyScale * PixelsPerUnit), VisibleCorner) << toy;
    }
}

TEST_F(ShippedLevelsTest, TheLevelListGrowsAndEasesOffAfterEachHardLevel) {
    const auto list = resources.Load<LevelSystemConfigSrc>("cfg/src/LevelSystemConfigSrc");
    EXPECT_EQ(list->LevelsCount(), 60);
    EXPECT_EQ(list->lowerBorderCycleLevel, 20) << "the list repeats from its 21st level";

    const auto unitsOf = [](const LevelConfig& level) {
        int units = 0;
        for (const GradeData& grade : dynamic_cast<GradeSpawnConfigurator&>(*level.spawnConfigurator).gradeDatas) {
            units += grade.count;
        }
        return units;
    };
    EXPECT_EQ(unitsOf(*resources.Load<LevelConfig>("Data/Tutorial/TutorialLevel")), 4);

    // About 4 s a merge and 20 s more at first, down to 2.5 s a merge by the end. A level of N units takes N - 1.
    std::vector<int> units;
    float fastest = 100;  // seconds a merge
    int mixed = 0;
    for (const auto& asset : list->levelCycle) {
        const auto level = list->LoadLevelConfig(asset, resources);
        ASSERT_TRUE(level) << asset.index;
        units.push_back(unitsOf(*level));
        mixed += dynamic_cast<GradeSpawnConfigurator&>(*level->spawnConfigurator).gradeDatas.size() > 1;

        const auto merges = static_cast<float>(units.back() - 1);
        const float progress = static_cast<float>(units.size() - 1) / static_cast<float>(list->LevelsCount() - 1);
        const float expected = glm::mix(4.0f, 2.5f, progress) * merges + glm::mix(20.0f, 0.0f, progress);
        EXPECT_NEAR(static_cast<float>(asset.time), expected, 0.2f * expected + 5)
            << "level " << asset.index << ": " << merges << " merges in " << asset.time << " s";
        fastest = std::min(fastest, static_cast<float>(asset.time) / merges);
    }
    EXPECT_NEAR(fastest, 2.5f, 0.15f) << "seconds a merge in the tightest level";
    EXPECT_GE(mixed, list->LevelsCount() * 3 / 4) << "levels that start with more than one grade";
    EXPECT_GE(std::ranges::min(units), 4);
    EXPECT_EQ(std::ranges::max(units), 64);
    for (std::size_t i = 1; i + 1 < units.size(); ++i) {
        if (units[i] > units[i - 1] && units[i] >= units[i + 1]) {
            EXPECT_LT(units[i + 1], units[i] - 4) << "the level after the hard level " << i << " is no easier";
        }
    }
}

}  // namespace
}  // namespace Quarn::Pellando
