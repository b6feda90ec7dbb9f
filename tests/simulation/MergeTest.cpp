#include "foundation/signals/SimulationSignals.h"
#include "level/results/LevelSettingsConfig.h"
#include "simulation/finalunit/FinalUnitSystems.h"
#include "simulation/merge/MergeClaim.h"
#include "simulation/merge/MergeComponents.h"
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

    void OpenWindow(Entity unit) { world.Add(unit, EnableMergeEffectComponent{0.5f}); }

    void DragOnto(Entity unit, Entity other) {
        Settle();
        Grab(unit);
        input.MovePointer(ScreenPointOf(PositionOf(other)));
        Wait(1);
    }

    const std::vector<UnitsMergeSignal>& merges = Record<UnitsMergeSignal>();
};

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
    EXPECT_EQ(world.Count(With<UnitCollisionComponent>().Without<MergingTag, FreezeTag>()), 2u);
}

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

TEST_F(Merge, ABoardClearedAtAnyMomentOfAMergeStaysEmpty) {
    for (int frames = 0; frames < 20; ++frames) {
        OpenWindow(Place(3, -0.5f, 0));
        Place(3, 0.5f, 0);
        Step(frames);
        world.Destroy(With<UnitComponentData>());
        world.Destroy(With<MergedUnitComponent>());
        world.Destroy(With<OrderedMergeUnit>());
        Wait(0.5);
        EXPECT_EQ(Ranks(), std::vector<int>{}) << "cleared after " << frames << " frames";
    }
    EXPECT_FALSE(merges.empty()) << "the later rounds should have got to the end";
}

TEST_F(Merge, ARankWithoutATemplateIsReported) {
    world.Create(MergedUnitComponent{.nextRankID = 99});
    Step(3);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Couldn't find 99!"});
    EXPECT_TRUE(merges.empty());
}

TEST_F(Merge, TheFinalUnitLeavesTheHandAndFliesOffWhenCalled) {
    const auto& sounds = Record<FinalUnitStartMoveSoundSignal>();
    DragOnto(Place(2, -1, -2), Place(2, 1, 2));
    const Entity finalUnit = world.Find(With<FinalUnitTag>()).at(0);
    EXPECT_FALSE(world.Has<DraggableTag>(finalUnit));

    world.GetSystem<FinalUnitStartMoveSystem>().SetEnabled(true);
    Wait(3);
    EXPECT_EQ(PositionOf(finalUnit), Scope().Resolve<LevelSettingsConfig>().finalUnitPosition);
    EXPECT_EQ(sounds.size(), 1u);

    world.GetSystem<FinalUnitDestroySystem>().SetEnabled(true);
    Step();
    EXPECT_FALSE(world.Exists(finalUnit));
}

}  // namespace
}  // namespace Quarn::Pellando
