/*
 * Plays crowded boards through a BoardRig, driven either by a BoardBot or by random pointer moves,
 * and checks what must hold however play went: the number of units, their bounds and an empty
 * error log. The FullBoard tests run at three screen sizes, and a separate test compares hashes of
 * end states. Each run builds its own rig, so board state does not pass from one to the next. Unit
 * counts are checked against merges, as a merge turns two units into one.
 */
#include "engine/core/Random.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/board/BoardAuthoring.h"
#include "simulation/finalunit/FinalUnitComponents.h"
#include "simulation/merge/MergeClaim.h"
#include "simulation/units/UnitComponents.h"
#include "tests/playtest/BoardBot.h"
#include "tests/support/BoardRig.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Engine::IVec2;
using Engine::Vec2;
using Engine::Vec3;
using Testing::BoardRig;

// Callers use the result as half sizes measured from the origin, so the floor runs from -x to x
// and from -z to z.
Vec3 RoomOf(BoardRig& rig) {
    return rig.Scope().Resolve<Engine::Scene>().Root().GetComponentInChildren<BoardAuthoring>()->InnerExtents();
}

/// Presses anywhere, whips the pointer about, on the screen and off it, and lets go.
void DragWildly(BoardRig& rig, IVec2 screen, int drags, const std::function<void()>& afterEachFrame) {
    // The fixed seed makes the pointer script depend on the screen and the number of drags alone.
    Engine::RandomGenerator random(7);
    const auto anywhere = [&](float margin) {
        // Braces evaluate left to right, so x draws from the generator before y with any compiler.
        // A margin of 0.3 reaches from -0.3 to 1.3 of the screen; a negative one shrinks the
        // range.
        return Vec2(screen) * Vec2{random.Range(-margin, 1 + margin), random.Range(-margin, 1 + margin)};
    };
    for (int drag = 0; drag < drags; ++drag) {
        // A drag starts between 0.2 and 0.8 of each side, which is 108 to 432 on a width of 540.
        rig.input.MovePointer(anywhere(-0.2f));
        rig.input.PressPointer();
        // A draw of 0 skips the loop, so the press and the release then come with no step between
        // them.
        for (int frames = random.Range(0, 40); frames > 0; --frames) {
            rig.Step();
            afterEachFrame();
            if (random.Range(0, 4) == 0) {
                rig.input.MovePointer(anywhere(0.3f));
            }
        }
        rig.input.ReleasePointer();
        rig.Step();
    }
}

class FullBoard : public testing::TestWithParam<IVec2> {};

TEST_P(FullBoard, ComesToRestAndIsClearedByThePointerAlone) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        BoardRig rig({.seed = seed, .screenSize = GetParam()});
        rig.StartLevel(BoardRig::SixtyFourUnits);
        EXPECT_TRUE(rig.Settle());
        ASSERT_EQ(rig.Units().size(), 64u);

        const double start = rig.world.ElapsedTime();
        // Merging 64 units down to one takes 63 merges.
        EXPECT_EQ(BoardBot(
                      rig.Scope(), [&] { rig.Step(); }, [] { return false; })
                      .Solve(100),
                  63);
        EXPECT_LT(rig.world.ElapsedTime() - start, 90) << "half of the level's time";
        EXPECT_EQ(rig.Ranks(), std::vector{1});
        EXPECT_TRUE(rig.world.Any(Engine::With<FinalUnitTag>()));
        EXPECT_EQ(rig.log.Errors(), std::vector<std::string>{});
    }
}

TEST_P(FullBoard, KeepsEveryUnitUnderWildDragging) {
    BoardRig rig({.screenSize = GetParam()});
    // Recording starts before the level does, so that merges while the pile still falls are
    // counted in the sum below.
    const auto& merges = rig.Record<UnitsMergeSignal>();
    rig.StartLevel(BoardRig::SixtyFourUnits);
    const Vec3 room = RoomOf(rig);

    DragWildly(rig, GetParam(), 100, [&] {
        for (const Engine::Entity unit : rig.Units()) {
            const Vec3 position = rig.PositionOf(unit);
            // The absolute value bounds both sides at once, but the floor lies at height 0, so y
            // needs a lower bound of its own. A failed ASSERT leaves only this lambda, and the
            // dragging goes on.
            ASSERT_TRUE(glm::all(glm::lessThan(glm::abs(position), room)) && position.y > 0)
                << position.x << ", " << position.y << ", " << position.z;
        }
    });
    EXPECT_TRUE(rig.Settle());
    EXPECT_GT(merges.size(), 0u);
    // Each merge lowers the count by one: after 24 merges 40 units must be left. A lost or doubled
    // unit breaks the sum.
    EXPECT_EQ(rig.Units().size() + merges.size(), 64u);
    EXPECT_FALSE(rig.world.Any(Engine::With<DraggableTag>()));
    EXPECT_FALSE(rig.world.Any(Engine::With<MergingTag>()));
}

TEST_P(FullBoard, FillsTheScreenBetweenTheBars) {
    BoardRig rig({.screenSize = GetParam()});
    const Vec2 screen = GetParam();
    // The smaller ratio wins: 540 x 1200 gives min(0.5, 0.625) = 0.5, so the 300 and 280 below
    // become 150 and 140 pixels.
    const float referencePixel = std::min(screen.x / 1080, screen.y / 1920);
    const Vec3 room = RoomOf(rig);
    const Vec2 nearCorner = rig.ScreenPointOf({room.x, 0, -room.z});
    const Vec2 farCorner = rig.ScreenPointOf({room.x, 0, room.z});

    const Vec2 free(screen.x, screen.y - (300 + 280) * referencePixel);
    EXPECT_LT(nearCorner.x, screen.x);
    EXPECT_GT(nearCorner.y, 280 * referencePixel);
    EXPECT_LT(farCorner.y, screen.y - 300 * referencePixel);
    // One direction has to be filled, not both, since the shape of the screen decides which one
    // runs out first. The near edge is taken as centred: a corner at x = 500 of 540 gives (1000 -
    // 540) / 540 = 0.85, which passes.
    EXPECT_GT(std::max((2 * nearCorner.x - screen.x) / free.x, (farCorner.y - nearCorner.y) / free.y), 0.84f);
}

INSTANTIATE_TEST_SUITE_P(Screens, FullBoard, testing::Values(IVec2(768, 1024), IVec2(540, 960), IVec2(540, 1200)),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

TEST(Board, OneSeedAndOneInputGiveOneEndState) {
    const auto play = [](std::uint64_t seed) {
        BoardRig rig({.seed = seed});
        rig.StartLevel(BoardRig::SixtyFourUnits);
        DragWildly(rig, {540, 960}, 15, [] {});
        return rig.Hash();
    };
    // Both seeds get the same pointer script, so only the board's seed can tell them apart. Seed 2
    // runs between the two runs of seed 1, so anything left over from another run would show as a
    // changed hash.
    const std::uint64_t first = play(1);
    EXPECT_NE(play(2), first);
    EXPECT_EQ(play(1), first);
}

}  // namespace
}  // namespace Quarn::Pellando
