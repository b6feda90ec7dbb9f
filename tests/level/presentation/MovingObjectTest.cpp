/*
 * Flies a pooled icon and checks its path, its spin and its landing callback. `MoveTo` starts a
 * flight, and the frames that `Wait` and `Step` run carry it on, even with the time scale at 0.
 * The callback belongs to one flight: a new `MoveTo`, `Kill` or a return to the pool drops it.
 */
#include "level/presentation/flying/MovingObject.h"

#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Engine::Vec3;

class FlyingIcon : public testing::Test, public Testing::TestEngine {
protected:
    Vec3 Position() const { return icon.GetObject().Position(); }

    // The pool must be declared before `icon`, which is spawned from it while the members are
    // built.
    std::unique_ptr<MovingObjectPool> pool =
        Scope().Create<MovingObjectPool>(Engine::Template("Prefabs/UI/Flying/Coin"), "Coin", 1);
    MovingObject& icon = pool->Spawn();
    int landings = 0;
};

TEST_F(FlyingIcon, WaitsThenSpinsAlongAGentleArcEvenDuringAPause) {
    Engine::Clock::Current().SetTimeScale(0);
    icon.MoveTo({.destination = {400, 0}, .duration = 1, .rotations = 3, .delay = 0.5f}, [&] { ++landings; });
    Wait(0.4);
    EXPECT_EQ(Position(), Vec3(0));

    float bend = 0;
    float degreesTurned = 0;
    // After 0.4 of the 0.5 seconds of delay, 1.1 seconds remain until the landing, and the loop
    // has to outlast them.
    for (int frame = 0; frame < 90; ++frame) {
        const Engine::Quat before = icon.GetObject().Rotation();
        Step();
        bend = std::max(bend, std::abs(Position().y));
        // The z part of the turn between two frames is the sine of half its angle. The sum ignores
        // direction and counts whole turns, which comparing only the first and last rotation would
        // miss.
        degreesTurned +=
            glm::degrees(2 * std::asin(std::abs((glm::conjugate(before) * icon.GetObject().Rotation()).z)));
    }

    EXPECT_GT(bend, 0);
    EXPECT_LE(bend, 50);
    EXPECT_NEAR(degreesTurned, 3 * 360, 1);
    EXPECT_LT(glm::distance(Position(), Vec3(400, 0, 0)), 0.01f);
    EXPECT_EQ(landings, 1);
}

TEST_F(FlyingIcon, CallsBackOnlyForAFlightThatIsNotReplacedKilledOrPooled) {
    const auto never = [] { ADD_FAILURE(); };
    icon.MoveTo({.destination = {400, 0}, .duration = 1}, never);
    Wait(0.5);
    icon.MoveTo({0, 300}, 0, 1, 0, [&] { ++landings; });
    Wait(1.1);
    EXPECT_EQ(landings, 1);

    icon.MoveTo({.destination = {400, 0}, .duration = 1}, never);
    Wait(0.5);
    icon.Kill();
    const Vec3 stoppedAt = Position();
    Wait(1);
    EXPECT_EQ(Position(), stoppedAt);

    icon.MoveTo({.destination = {0, 0}, .duration = 1}, never);
    pool->Despawn(icon);
    // Spawning again puts an icon back into use, so a callback left over from the dropped flight
    // would have its chance to fire.
    pool->Spawn();
    Wait(2);
}

}  // namespace
}  // namespace Quarn::Pellando
