/*
 * Follows a merge from two touching twins to the new unit, and the final unit on to its flight and
 * removal. A merge needs two units of one rank and an open window on at least one of them, which
 * comes from a drag or from OpenWindow. The twins then glide together and vanish, and an entity
 * with MergedUnitComponent leads to the new unit. In the level used here ranks 3 and 4 both turn
 * into 2, and two of rank 2 make the final unit.
 */
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/finalunit/FinalUnitSystems.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "simulation/merge/MergeClaim.h"
#include "simulation/merge/MergeComponents.h"
#include "simulation/motion/MotionComponents.h"
#include "simulation/units/UnitComponents.h"
#include "tests/support/BoardRig.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Engine::Entity;
using Engine::With;

class Merge : public testing::Test, public Testing::BoardRig {
protected:
    Merge() { LoadLevel(FourUnits); }

    // Lets a unit merge without a drag, so that a test can open several windows at once or leave
    // the pointer out of it.
    void OpenWindow(Entity unit) { world.Add(unit, EnableMergeEffectComponent{0.5f}); }

    // Returns with the pointer still pressed, so the callers can check what is in the hand after
    // the merge. Settling comes first, as a target still rolling would leave the spot the pointer
    // is sent to.
    void DragOnto(Entity unit, Entity other) {
        Settle();
        Grab(unit);
        input.MovePointer(ScreenPointOf(PositionOf(other)));
        Wait(1);
    }

    // Member initialisers run before the constructor's body, so recording is on when the level is
    // loaded.
    const std::vector<UnitsMergeSignal>& merges = Record<UnitsMergeSignal>();
};

// Each group lacks one condition: the threes touch but have no open window, and the 4 has a window
// but only a 2 beside it.
TEST_F(Merge, NeedsTwinsAndAnOpenWindow) {
    Place(3, 0, 2);
    Place(3, 1, 2);
    Place(2, 0, -2);
    OpenWindow(Place(4, 1, -2));
    Wait(2);
    EXPECT_EQ(Ranks(), (std::vector{2, 3, 3, 4}));
}

TEST_F(Merge, TheNewUnitStaysInTheHandThatMadeIt) {
    DragOnto(Place(3, -1, -2), Place(3, 1, 2));
    EXPECT_EQ(Ranks(), std::vector{2});
    // The twins are gone, so equality means that the one unit left is also the one being dragged.
    EXPECT_EQ(world.Find(With<DraggableTag>()), Units());
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].rankID, 2);
    EXPECT_FALSE(merges[0].fromAutoMerge);
}

TEST_F(Merge, AUnitBetweenTwoOpenTwinsMergesWithOnlyOne) {
    Place(3, 0, 0);
    OpenWindow(Place(3, 0, -1.4f));
    OpenWindow(Place(3, 0, 1.4f));
    Wait(2);
    EXPECT_EQ(Ranks(), (std::vector{2, 3}));
    // The twin that lost the contest for the middle unit must be free again: it and the new unit
    // make the two, and a leftover claim or freeze would lower the count.
    EXPECT_EQ(world.Count(With<UnitCollisionComponent>().Without<MergingTag, FreezeTag>()), 2u);
}

// The pairs lie too far apart to touch each other, so only the order of the merges is tested. Two
// steps after the first signal the second must still be missing, and a second later both are done.
TEST_F(Merge, TwoAtOnceStartOneAfterTheOther) {
    for (const auto& [rank, z] : {std::pair{3, -3.0f}, {4, 3.0f}}) {
        OpenWindow(Place(rank, -0.5f, z));
        Place(rank, 0.5f, z);
    }
    while (merges.empty() && world.ElapsedTime() < 2) {
        Step();
    }
    Step(2);
    EXPECT_EQ(merges.size(), 1u);
    Wait(1);
    EXPECT_EQ(Ranks(), (std::vector{2, 2}));
}

// Each round clears the board one frame later than the last, from 0 to 19 frames in, so the
// clearing falls into the different stages of a merge.
TEST_F(Merge, ABoardClearedAtAnyMomentOfAMergeStaysEmpty) {
    for (int frames = 0; frames < 20; ++frames) {
        OpenWindow(Place(3, -0.5f, 0));
        Place(3, 0.5f, 0);
        Step(frames);
        world.Destroy(With<UnitComponentData>());
        // A merge under way also lives in these entities, and one left behind could still put a
        // new unit on the empty board.
        world.Destroy(With<MergedUnitComponent>());
        world.Destroy(With<OrderedMergeUnit>());
        Wait(0.5);
        EXPECT_EQ(Ranks(), std::vector<int>{}) << "cleared after " << frames << " frames";
    }
    EXPECT_FALSE(merges.empty()) << "the later rounds should have got to the end";
}

TEST_F(Merge, GlidingTwinsStaySolidUntilTheyVanish) {
    const Entity a = Place(3, -0.5f, 0);
    const Entity b = Place(3, 0.5f, 0);
    OpenWindow(a);
    // Stops at the first frame of the glide, before the twins vanish. The time limit ends the loop
    // if no merge begins, and the checks below then fail.
    while (!world.Has<MoveToDurationComponent>(a) && world.ElapsedTime() < 2) {
        Step();
    }
    for (const Entity unit : {a, b}) {
        EXPECT_TRUE(world.Has<MoveToDurationComponent>(unit));
        EXPECT_TRUE(world.Has<LifeTimeComponent>(unit));
        EXPECT_FALSE(world.Has<FreezeTag>(unit));
        EXPECT_TRUE(world.Has<Engine::Collider>(unit)) << "the glide takes nothing else away";
    }
    Wait(1);
    EXPECT_FALSE(world.Exists(a) || world.Exists(b));
    EXPECT_EQ(Ranks(), std::vector{2});
}

TEST_F(Merge, ARankWithoutATemplateIsReported) {
    // Made by hand, this entity enters the merge at its last stage, without any twins.
    world.Create(MergedUnitComponent{.nextRankID = 99});
    Step(3);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Couldn't find 99!"});
    EXPECT_TRUE(merges.empty());
}

TEST_F(Merge, TheFinalUnitIsMadeStandingAndFacingTheCamera) {
    const Engine::Quat onItsSide = Engine::FromEuler({0, 40, 90});
    const Engine::Quat onItsBack = Engine::FromEuler({-90, 0, 0});
    // Merges two twins with set rotations and returns the new unit. It looks for rankID - 1, which
    // fits 3 and 2 but not 4, as that also turns into 2. The limit of 5 is on the world's whole
    // time, so both calls share it.
    const auto makeFrom = [&](int rankID) -> Entity {
        const Entity a = Place(rankID, -0.5f, 0);
        const Entity b = Place(rankID, 0.5f, 0);
        world.Get<Engine::Pose>(a).rotation = onItsSide;
        world.Get<Engine::Pose>(b).rotation = onItsBack;
        OpenWindow(a);
        const std::size_t before = merges.size();
        while (merges.size() == before && world.ElapsedTime() < 5) {
            Step();
        }
        for (const Entity unit : Units()) {
            if (world.Get<UnitComponentData>(unit).rankID == rankID - 1) {
                return unit;
            }
        }
        throw std::runtime_error("the twins did not merge");
    };
    const auto upOf = [&](Entity unit) { return world.Get<Engine::Pose>(unit).rotation * Engine::Vec3(0, 1, 0); };
    const auto faceOf = [&](Entity unit) { return world.Get<Engine::Pose>(unit).rotation * Engine::Vec3(0, 0, -1); };

    const Entity ordinary = makeFrom(3);
    const Engine::Quat halfway = glm::normalize(glm::slerp(onItsSide, onItsBack, 0.5f));
    // An ordinary unit takes the rotation midway between its twins. A quaternion and its negative
    // are the same rotation, hence the absolute value.
    EXPECT_GT(std::abs(glm::dot(world.Get<Engine::Pose>(ordinary).rotation, halfway)), 0.999f);
    // This unit has rank 2, so it would be a third twin to the pair placed next.
    world.Destroy(ordinary);

    const Entity showpiece = makeFrom(2);
    ASSERT_TRUE(world.Has<FinalUnitTag>(showpiece));
    EXPECT_GT(upOf(showpiece).y, 0.999f);
    EXPECT_LT(faceOf(showpiece).z, -0.999f);
    Settle();
    EXPECT_GT(upOf(showpiece).y, 0.99f) << "it should stay on its base";
}

TEST_F(Merge, TheFinalUnitLeavesTheHandAndFliesOffWhenCalled) {
    const auto& sounds = Record<FinalUnitStartMoveSoundSignal>();
    DragOnto(Place(2, -1, -2), Place(2, 1, 2));
    const Entity finalUnit = world.Find(With<FinalUnitTag>()).at(0);
    // The pointer is still pressed, so it is the merge and not a release that takes the unit out
    // of the hand.
    EXPECT_FALSE(world.Has<DraggableTag>(finalUnit));

    // The flight and the removal each wait until their system is enabled.
    world.GetSystem<FinalUnitStartMoveSystem>().SetEnabled(true);
    Wait(3);
    EXPECT_EQ(PositionOf(finalUnit), Scope().Resolve<LevelSettingsConfig>().finalUnitPosition);
    EXPECT_EQ(sounds.size(), 1u);

    world.GetSystem<FinalUnitDestroySystem>().SetEnabled(true);
    Step();
    EXPECT_FALSE(world.Exists(finalUnit));
}

// The window takes the final unit away halfway through its flight; by then it is to have come up before the player.
TEST_F(Merge, TheFinalUnitComesUpLargeBeforeThePlayerBeforeItGoes) {
    DragOnto(Place(2, -1, -2), Place(2, 1, 2));
    const Entity finalUnit = world.Find(With<FinalUnitTag>()).at(0);
    const Engine::Camera& camera = Scope().Resolve<Engine::Camera>();
    const auto distance = [&] { return glm::distance(camera.GetObject().Position(), PositionOf(finalUnit)); };
    const float onTheBoard = distance();

    world.GetSystem<FinalUnitStartMoveSystem>().SetEnabled(true);
    Wait(Scope().Resolve<LevelSettingsConfig>().finalUnitAnimationDuration / 2);
    // Seen size goes with one over the distance: coming from 16 away to 10 gives 1.6.
    EXPECT_GT(onTheBoard / distance(), 1.6f) << "times as large as it was made";
    const Engine::Vec2 seen = ScreenPointOf(PositionOf(finalUnit)) / Engine::Vec2(540, 960);
    // The tolerance of 0.15 is 81 pixels of the width and 144 of the height.
    EXPECT_NEAR(seen.x, 0.5f, 0.15f);
    EXPECT_NEAR(seen.y, 0.5f, 0.15f);
}

}  // namespace
}  // namespace Quarn::Pellando
