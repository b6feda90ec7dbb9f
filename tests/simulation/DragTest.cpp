/*
 * Checks how one unit is picked, held and let go, and which signals allow or forbid picking. The
 * fixture places a single unit and lets it settle, and the tests then work the pointer through the
 * rig and step the world. DraggableTag on the unit tells that it is held, and the enabled flag of
 * its UnitCollisionComponent tells that it may merge. The flag outlasts the drag by a moment, so
 * the tests wait before they expect it to be off.
 */
#include "engine/physics/Body.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/drag/UnitSelectorSystem.h"
#include "simulation/units/UnitComponents.h"
#include "tests/support/BoardRig.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Engine::Entity;
using Engine::Vec2;

class Drag : public testing::Test, public Testing::BoardRig {
protected:
    Drag() {
        LoadLevel(FourUnits);
        unit = Place(3, -1, -2.5f);
        Settle();
    }

    bool IsDragged() { return world.Has<DraggableTag>(unit); }
    // Size relative to the resting scale: 1 at rest, 1.25 when fully grown in the hand.
    float Growth() { return world.Get<Engine::Pose>(unit).scale / world.Get<InitialScaleComponent>(unit).value; }

    Entity unit;
};

TEST_F(Drag, AHeldUnitIsUnderThePointerWithinAMoment) {
    Grab(unit);
    const Vec2 pointer = ScreenPointOf({1, 0, 2.5f});
    input.MovePointer(pointer);
    Wait(0.15);
    // Half a world unit to the side of the origin, measured in screen pixels, so the tolerance
    // follows the camera and the screen size.
    const float radius = glm::distance(ScreenPointOf({0, 0, 0}), ScreenPointOf({0.5f, 0, 0}));
    EXPECT_LT(glm::distance(ScreenPointOf(Engine::DrawnPose(world, unit).position), pointer), radius);

    Wait(2);
    EXPECT_GT(Growth(), 1.1f);
    EXPECT_TRUE(world.Get<UnitCollisionComponent>(unit).enabled) << "the window stays open however long the drag";

    input.ReleasePointer();
    Wait(0.1);
    EXPECT_TRUE(world.Get<UnitCollisionComponent>(unit).enabled) << "and for a moment after it";
    Wait(1);
    EXPECT_FALSE(world.Get<UnitCollisionComponent>(unit).enabled);
    EXPECT_FLOAT_EQ(Growth(), 1);
}

TEST_F(Drag, GrowsFromItsRestingScaleHoweverSmallWhenPicked) {
    // Growth from the current scale would end at 0.6 * 1.25 = 0.75. The checks demand at least 1
    // right after the grab and 1.25 later, so the resting scale has to be the base.
    world.Get<Engine::Pose>(unit).scale *= 0.6f;  // as a unit fresh from a merge
    Grab(unit);
    ASSERT_TRUE(IsDragged());
    EXPECT_GE(Growth(), 1);
    Wait(1);
    EXPECT_FLOAT_EQ(Growth(), 1.25f);
}

TEST_F(Drag, EndsHoweverSoonThePointerIsLetGo) {
    const auto& starts = Record<UnitDragStartSignal>();
    const auto& ends = Record<UnitDragEndSignal>();
    // In the first round press and release come with no step between them, and even that must give
    // one start and one end. Both lists grow over the rounds, hence framesHeld + 1.
    for (std::size_t framesHeld = 0; framesHeld < 3; ++framesHeld) {
        SCOPED_TRACE(framesHeld);
        input.MovePointer(ScreenPointOf(PositionOf(unit)));
        input.PressPointer();
        Step(static_cast<int>(framesHeld));
        input.ReleasePointer();
        Wait(1);
        EXPECT_FALSE(IsDragged());
        EXPECT_FALSE(world.Get<UnitCollisionComponent>(unit).enabled);
        EXPECT_EQ(starts.size(), framesHeld + 1);
        EXPECT_EQ(ends.size(), framesHeld + 1);
    }
}

TEST_F(Drag, ANearMissPicksTheUnitAndAWideOneDoesNot) {
    const auto& selector = world.GetSystem<UnitSelectorSystem>();
    const auto pickBeside = [&](float distance) {
        // A ray straight down from 20 above the unit, shifted sideways by the given distance from
        // its middle.
        return selector.TryPick({PositionOf(unit) + Engine::Vec3(distance, 20, 0), {0, -1, 0}});
    };
    // The scale serves as the diameter: at scale 1 the radius is 0.5, so a ray 0.7 from the middle
    // still picks and one at 1.2 does not.
    const float radius = world.Get<Engine::Pose>(unit).scale / 2;
    EXPECT_EQ(pickBeside(radius + 0.2f), unit);
    EXPECT_EQ(pickBeside(radius + 0.7f), std::nullopt);

    // Without this component a unit can't be picked, even by a ray through its middle.
    world.Remove<UnitCollisionComponent>(unit);
    EXPECT_EQ(pickBeside(0), std::nullopt);
}

TEST_F(Drag, NothingIsPickedDuringThePreboostersOrAfterAWin) {
    // The signals act on one world, so each call starts from the state the calls before it left,
    // and the order of the checks matters. Releasing and settling let the next grab begin with a
    // resting unit.
    const auto canPickAfter = [this](const auto& signal) {
        Signals().Fire(signal);
        Grab(unit);
        const bool picked = IsDragged();
        input.ReleasePointer();
        Settle();
        return picked;
    };
    EXPECT_FALSE(canPickAfter(PreboostersStartApplyingSignal{}));
    EXPECT_TRUE(canPickAfter(AllPreboostersAppliedSignal{}));
    // Picking is on at this point, and a save result of false must leave it so; true then turns it
    // off, and the next signal turns it on again.
    EXPECT_TRUE(canPickAfter(LevelSaveResultSignal{false}));
    EXPECT_FALSE(canPickAfter(LevelSaveResultSignal{true}));
    EXPECT_TRUE(canPickAfter(FinalUnitDestroySignal{}));
    EXPECT_FALSE(canPickAfter(UnitSelectionSetSignal{false}));
}

TEST_F(Drag, ASecondSceneFindsTheSameSystemsAndGivesThemItsCamera) {
    // Taken before the second load, so that comparing addresses shows the system was kept and not
    // built anew.
    const auto* selector = world.TryGetSystem<UnitSelectorSystem>();
    LoadScene("Board");
    EXPECT_EQ(&Scope().Resolve<UnitSelectorSystem>(), selector);
    Grab(unit);
    EXPECT_TRUE(IsDragged());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(DeveloperKey, ClearsTheBoardOnlyForDevelopers) {
    for (const bool developerKeys : {false, true}) {
        Testing::BoardRig rig({.developerKeys = developerKeys});
        rig.LoadLevel(rig.FourUnits);
        rig.Place(3, 0, 0);
        rig.input.PressKey('d');
        rig.Step(2);
        EXPECT_EQ(rig.Units().empty(), developerKeys);
    }
}

}  // namespace
}  // namespace Quarn::Pellando
