/*
 * Checks how a screen's size is classed, how a slim screen narrows the play area, and how pointer
 * moves turn into tap and swipe signals. The first needs plain values only, the others a board
 * rig.
 */
#include "foundation/signals/LevelSignals.h"
#include "level/input/InputStateMachine.h"
#include "level/input/ScreenResolution.h"
#include "simulation/board/BoardConfig.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/spawn/SpawnConfig.h"
#include "tests/support/BoardRig.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Engine::Vec2;

TEST(ScreenResolution, ClassifiesAScreenTheSameEitherWayUp) {
    using enum ResolutionType;
    // The class follows the long side over the short: 1.33 is Table, 1.43 TableIpadPro, 1.5 to 1.8
    // Standard and 2.17 Slim.
    const std::pair<Vec2, ResolutionType> cases[] = {{{1536, 2048}, Table},    {{1668, 2388}, TableIpadPro},
                                                     {{1000, 1500}, Standard}, {{1080, 1920}, Standard},
                                                     {{1000, 1800}, Standard}, {{1080, 2340}, Slim}};
    for (const auto& [size, expected] : cases) {
        EXPECT_EQ(ScreenResolution(size).GetResolution(), expected) << size.y;
        EXPECT_EQ(ScreenResolution({size.y, size.x}).GetResolution(), expected) << size.y;
    }
}

TEST(PlayArea, IsNarrowedForASlimScreen) {
    Testing::BoardRig rig({.screenSize = {1080, 2340}});
    const Engine::Vec3 drag = rig.Scope().Resolve<InputDragConfig>().dragBounds.extents;
    EXPECT_EQ(rig.Scope().Resolve<BoardConfig>().width, 11);
    EXPECT_EQ(drag.x, 2.1f);
    // Units spawn in a narrower strip than they can be dragged in, but over the same y and z.
    EXPECT_EQ(rig.Scope().Resolve<SpawnConfig>().spawnBounds.extents, Engine::Vec3(1, drag.y, drag.z));
}

TEST(InputStateMachine, ReportsATapAndThenEveryLongEnoughSwipe) {
    Testing::BoardRig rig;
    const auto& taps = rig.Record<TapSignal>();
    const auto& swipes = rig.Record<InputSwipeSignal>();
    const auto machine = rig.Scope().Create<InputStateMachine>();
    machine->Initialize();
    // Moves are counted in swipe thresholds, so the test holds whatever their length in pixels.
    // The pointer moves before Update, which then sees the new position.
    const auto moveBy = [&](Vec2 thresholds) {
        rig.input.MovePointer(rig.input.PointerPosition() + thresholds * machine->Threshold());
        machine->Update();
        rig.Step();
    };

    rig.input.PressPointer();
    // Two still frames give one tap, and the half step is too short for a swipe. In the last move
    // -2 along y outweighs 0.5 along x, so it counts as down.
    for (const Vec2 move : {Vec2(0), Vec2(0), Vec2(0.5f), Vec2(1, 0), Vec2(0.5f, -2)}) {
        moveBy(move);
    }
    rig.input.ReleasePointer();
    // The pointer is up, so even five thresholds add no third swipe.
    moveBy({5, 0});

    EXPECT_EQ(taps.size(), 1u);
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[0].swipeDirection, SwipeDirection::Right);
    EXPECT_EQ(swipes[1].swipeDirection, SwipeDirection::Down);
}

}  // namespace
}  // namespace Quarn::Pellando
