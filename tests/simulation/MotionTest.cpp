/*
 * Checks the components that move, turn, scale, slow down or end an entity over time. The tests
 * create bare entities with just the components in question, let the rig run for a set time and
 * read the result. Finished motions take their component away, so its absence is checked along
 * with the value reached.
 */
#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "simulation/motion/MotionComponents.h"
#include "simulation/units/UnitComponents.h"
#include "tests/support/BoardRig.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Engine::Entity;
using Engine::Pose;
using Engine::Vec3;

class Motion : public testing::Test, public Testing::BoardRig {};

TEST_F(Motion, TimedMotionsWaitForPauseFreezeAndDelayThenLandExactly) {
    const Engine::Quat turned = Engine::FromEuler({0, 90, 0});
    // A duration of 0.11 is no whole number of frames at 60 a second (6.6), so an exact landing
    // needs the last step cut to the target.
    const Entity entity = world.Create(Pose{}, FreezeTag{}, DelayComponent{0.5f}, LifeTimeComponent{1.5f},
                                       MoveToDurationComponent{Vec3(0), Vec3(3), 0.11f},
                                       RotateToComponent{Engine::NoRotation, turned, 0.11f}, ScaleToComponent{1, 2, 7});
    const Pose& pose = world.Get<Pose>(entity);
    Engine::Clock::Current().SetTimeScale(0);
    Wait(3);
    EXPECT_EQ(pose.scale, 1);

    Engine::Clock::Current().SetTimeScale(1);
    Wait(2);
    EXPECT_EQ(pose.scale, 2);
    // The scaling has finished while the move has not begun: FreezeTag holds the move and the
    // lifetime of 1.5, but not the scaling.
    EXPECT_EQ(pose.position, Vec3(0));

    world.Remove<FreezeTag>(entity);
    world.Add(entity, DelayComponent{0.5f});
    Wait(0.5);
    EXPECT_EQ(pose.position, Vec3(0));
    Wait(0.5);
    EXPECT_EQ(pose.position, Vec3(3));
    EXPECT_NEAR(glm::dot(pose.rotation, turned), 1, 1e-5);
    EXPECT_FALSE(world.Has<MoveToDurationComponent>(entity));
    // The lifetime runs on during the delay: 0.5 + 0.5 + 0.6 = 1.6 since the thaw, past the 1.5
    // given.
    Wait(0.6);
    EXPECT_FALSE(world.Exists(entity));
}

TEST_F(Motion, FollowersKeepUpAndDependentsDieWithTheirEntity) {
    const Entity leader = world.Create(Pose{}, MoveToEventComponent{{{2, 0, 0}, 4}});
    const Entity follower = world.Create(Pose{}, FollowComponent{leader, 1.5f});
    const Entity dependent = world.Create(LifeDependentOnEntityComponent{leader});
    Wait(1);
    EXPECT_NEAR(PositionOf(follower).x, 2, 0.1f);
    EXPECT_EQ(world.Count(Engine::With<LevelLoadEventComponent>()), 1u);

    world.Destroy(leader);
    Step();
    EXPECT_FALSE(world.Exists(dependent));
    // A dependent goes at once, but a follower outlives its leader for a moment.
    EXPECT_TRUE(world.Exists(follower));
    Wait(0.6);
    EXPECT_FALSE(world.Exists(follower));
}

TEST_F(Motion, FatigueWaitsForTheEndOfADrag) {
    input.PressPointer();
    const Entity body =
        world.Create(Engine::RigidBody{{9, -9, 1}}, DraggableTag{}, LinearFatigueComponent{0.2f, Vec3(2)});
    Wait(1);
    EXPECT_EQ(world.Get<Engine::RigidBody>(body).linearVelocity, Vec3(9, -9, 1));
    world.Remove<DraggableTag>(body);
    Wait(1);
    // The limit works on each axis and keeps the sign: 9 becomes 2, -9 becomes -2, and 1 is
    // already below it.
    EXPECT_EQ(world.Get<Engine::RigidBody>(body).linearVelocity, Vec3(2, -2, 1));
    EXPECT_FALSE(world.Has<LinearFatigueComponent>(body));
}

}  // namespace
}  // namespace Quarn::Pellando
