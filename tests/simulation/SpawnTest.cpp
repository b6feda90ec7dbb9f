/*
 * Runs level spawning in a full board runtime and judges it from outside, by recorded signals,
 * entity counts and the provider's templates. A test takes its signal lists before it starts a
 * level, then lets frames pass with Step or Wait and compares. LoadLevel brings in only the
 * templates, while StartLevel also fires the signal that begins the spawn. The later tests drive
 * the provider's routines directly, to see when they end and which templates and meshes remain.
 */
#include "engine/render/RenderFrame.h"
#include "engine/scene/Resources.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/board/BoardMover.h"
#include "simulation/levels/LevelConfig.h"
#include "simulation/spawn/SpawnConfig.h"
#include "simulation/spawn/SpawnPlacement.h"
#include "simulation/units/UnitsEntitiesCustomPrefabProvider.h"
#include "tests/support/BoardRig.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Engine::Vec3;

class Spawn : public testing::Test, public Testing::BoardRig {
protected:
    auto Level(const char* path) { return Scope().Resolve<Engine::Resources>().Load<LevelConfig>(path); }

    // Base classes are constructed before members, so the rig's container is ready when this is
    // resolved.
    UnitsEntitiesCustomPrefabProvider& provider = Scope().Resolve<UnitsEntitiesCustomPrefabProvider>();
};

TEST_F(Spawn, EveryLevelAnnouncesItsFirstLandingOnce) {
    const auto& firstLandings = Record<UnitsFirstTouchGroundSignal>();
    const auto& landings = Record<SingleUnitFirstTouchGroundSignal>();
    const auto& ends = Record<LevelSpawnEndSignal>();
    // Some units of the large level never reach the floor, so its watch is still on when the next level starts.
    std::size_t levels = 0;
    for (const char* level : {FourUnits, SixtyFourUnits, FourUnits}) {
        // The list keeps growing over the three levels, so the old size is subtracted to count
        // this level's landings alone.
        const std::size_t landingsBefore = landings.size();
        StartLevel(level);
        Wait(3);
        EXPECT_EQ(firstLandings.size(), ++levels);
        EXPECT_EQ(ends.size(), levels);
        // Integer division: of 64 units, more than 21 have to land.
        EXPECT_GT(landings.size() - landingsBefore, Units().size() / 3);
        EXPECT_LE(landings.size() - landingsBefore, Units().size());
        // Units are counted per level, so the old ones have to be gone before the next pass.
        world.Destroy(Engine::With<UnitComponentData>());
        Step();
    }
}

TEST_F(Spawn, StopsWhenThePlayerLeaves) {
    const auto& ends = Record<LevelSpawnEndSignal>();
    StartLevel(SixtyFourUnits);
    // Three frames are 0.05 seconds, short enough that the spawn is still under way; the empty
    // list of ends below depends on that.
    Step(3);
    const std::size_t spawned = Units().size();
    Signals().Fire<GoToMetaSignal>();
    Wait(1);
    EXPECT_EQ(Units().size(), spawned);
    // A spawn that is cut short does not report an end.
    EXPECT_TRUE(ends.empty());
}

TEST_F(Spawn, ABoardHiddenOnItsWayInStaysHidden) {
    auto& mover = Scope().Resolve<BoardMover>();
    mover.Move(Vec3(0), 1);
    Step(5);
    mover.MoveImmediate({0, 0, -15});
    // Long enough for the first move to overwrite the position if it were still running.
    Wait(2);
    EXPECT_EQ(PositionOf(world.Find(Engine::With<BoardTag>()).at(0)), Vec3(0, 0, -15));
}

TEST_F(Spawn, PointsStepTowardTheCentreOfTheVolume) {
    // In the second case the direction is (-0.707, -0.707, 0). Two units along it take x from 2 to
    // 0.586, while y covers half the distance, 0.707, and ends at 1.293. In the third, 1 - 9 would
    // give -8, but the point is held at -4. A point already at the centre has no direction and
    // stays where it is.
    Scope().Resolve<SpawnConfig>().spawnBounds = {Vec3(0), Vec3(4)};
    const struct {
        Vec3 from;
        float step;
        Vec3 to;
    } cases[] = {{{3, 0, 0}, 1, {2, 0, 0}},
                 {{2, 2, 0}, 2, {0.586f, 1.293f, 0}},
                 {{0, 0, 1}, 9, {0, 0, -4}},
                 {{0, 0, 0}, 2, {0, 0, 0}}};
    for (const auto& [from, step, to] : cases) {
        EXPECT_LT(glm::distance(Scope().Resolve<IPointProvider>().GetPoint(from, Engine::Vec2(step)), to), 0.001f);
    }
}

TEST_F(Spawn, ALoadOutlivesItsCallerButNotALoadOfAnotherLevel) {
    // Stopping the routine that asked for the load must not stop the load itself.
    Scope().Resolve<Engine::RoutineScheduler>().Run(provider.Load(Level(FourUnits))).Stop();
    Step(3);
    EXPECT_EQ(provider.UnitEntityPrefabs().size(), 4u);
    // No frame runs between Run and the check, so waiting for a level that is already loaded has
    // to end within Run.
    EXPECT_FALSE(
        Scope().Resolve<Engine::RoutineScheduler>().Run(provider.WaitForLoadComplete(Level(FourUnits))).IsRunning());

    // This load is still going when another level is asked for. Its routine must end too, and none
    // of its templates may be left among the four.
    const auto superseded = Scope().Resolve<Engine::RoutineScheduler>().Run(provider.Load(Level(SixtyFourUnits)));
    LoadLevel(FourUnits);
    Step(3);
    EXPECT_FALSE(superseded.IsRunning());
    EXPECT_EQ(provider.LoadState(), UnitPrefabsLoadState::Loaded);
    EXPECT_EQ(provider.UnitEntityPrefabs().size(), 4u);
    EXPECT_EQ(world.Get<UnitComponentData>(provider.TryGetEntityPrefab(1).value()), (UnitComponentData{1, -1}));
}

TEST_F(Spawn, TheNextLevelKeepsTheToysItSharesBuiltAndReleasesTheOthers) {
    const auto meshes = [this] {
        std::map<int, std::shared_ptr<const Engine::MeshData>> byRank;
        for (const auto& [rankID, prefab] : provider.UnitEntityPrefabs()) {
            byRank[rankID] = world.Get<Engine::RenderMesh>(prefab).mesh;
        }
        return byRank;
    };
    LoadLevel(FourUnits);
    // Weak pointers, so that the test does not keep alive the meshes whose release it checks. The
    // strong ones returned by the lambda are gone once the loop ends.
    std::map<int, std::weak_ptr<const Engine::MeshData>> before;
    for (const auto& [rankID, mesh] : meshes()) {
        before[rankID] = mesh;
    }

    LoadLevel("Data/Levels/level_2");  // the same final toy, the teddy
    Step();
    const auto after = meshes();
    EXPECT_EQ(before.at(1).lock(), after.at(1));
    int released = 0;
    for (const auto& [rankID, held] : before) {
        // A mesh of the first level is either gone or in use by some rank of the second, not
        // necessarily the same rank.
        const auto mesh = held.lock();
        released += mesh ? 0 : 1;
        EXPECT_TRUE(!mesh || std::ranges::any_of(after, [&](const auto& rank) { return rank.second == mesh; }))
            << "rank " << rankID << " of the first level is still built";
    }
    // Without this the loop would also pass if nothing had been released.
    EXPECT_GT(released, 0);
}

TEST_F(Spawn, WaitingForAFixedPlanEndsAtOnceAndKeepsTheTemplates) {
    LoadLevel(FourUnits);
    const auto level = std::make_shared<LevelConfig>();
    // A fixed plan brings no models of its own to load, so the wait has nothing to do and the
    // previous level's templates stay.
    level->spawnConfigurator = std::make_unique<ConcreteSpawnConfigurator>();
    EXPECT_FALSE(Scope().Resolve<Engine::RoutineScheduler>().Run(provider.WaitForLoadComplete(level)).IsRunning());
    EXPECT_EQ(provider.UnitEntityPrefabs().size(), 4u);
}

}  // namespace
}  // namespace Quarn::Pellando
