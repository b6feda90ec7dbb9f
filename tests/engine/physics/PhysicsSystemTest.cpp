/*
 * Drops, throws and casts against unit cubes over a floor, in a world stepped at 30 Hz. The
 * fixture makes the world, adds the physics system to it and lays the floor; tests add cubes, set
 * their bodies' velocity or gravity, run a number of steps and then ask the system or read poses
 * back. The last test updates by half steps instead, to look at the poses between them.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/ecs/World.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class Physics : public testing::Test {
protected:
    Physics() { world.SetFixedStep(1.0f / 30); }

    Entity AddCube(Vec3 position, CollisionFilter filter = {}) {
        std::vector<Vec3> corners;
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the corner: 5 is binary 101, which gives (0.5, -0.5,
            // 0.5).
            corners.push_back(Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
        }
        return world.Create(Pose{position}, Collider{Shape::Hull(corners), filter, 0.5f, 0}, RigidBody{});
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            world.Update(world.FixedStep());
        }
    }

    float HeightOf(Entity entity) { return world.Get<Pose>(entity).position.y; }

    // The order of these members matters: the system and the floor are both created in the world,
    // so it has to be initialised first.
    World world{"Test"};
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>(UpdateGroup::Physics);
    Entity floor = world.Create(Pose{}, Collider{Shape::HalfSpace({0, 1, 0}, 0), {.belongsTo = 1}});
};

TEST_F(Physics, AStackFallsAsleepAndWakesWhenItsSupportGoes) {
    // The cubes start 0.1 above the floor and 0.1 apart, and settle with their centres near 0.5
    // and 1.5.
    const Entity lower = AddCube({0, 0.6f, 0});
    const Entity upper = AddCube({0, 1.7f, 0});
    Run(90);
    EXPECT_TRUE(physics.IsAtRest());
    EXPECT_NEAR(HeightOf(upper), 1.5f, 0.15f);
    // Contacts are still reported while the stack is at rest.
    EXPECT_EQ(physics.Collisions(), (std::vector<CollisionEvent>{{floor, lower}, {lower, upper}}));

    // The upper cube is asleep by now, so removing its support has to wake it, or it would hang at
    // 1.5.
    world.Remove<Collider>(lower);
    Run(90);
    EXPECT_NEAR(HeightOf(upper), 0.5f, 0.1f);
}

TEST_F(Physics, NothingPassesAHalfSpaceThatItCollidesWith) {
    const Entity shot = AddCube({0, 3, 0});
    // The floor belongs to category 1, which this filter leaves out, so the cube falls through.
    const Entity ghost = AddCube({5, 3, 0}, {.collidesWith = 2});
    const Entity balloon = AddCube({10, 3, 0});
    // At 300 a second the cube would travel 10 units in one step, far past the floor 3 units below
    // it.
    world.Get<RigidBody>(shot).linearVelocity.y = -300;
    world.Get<RigidBody>(balloon).gravityFactor = 0;
    Run(1);
    EXPECT_GT(HeightOf(shot), 0.4f);
    Run(60);
    EXPECT_LT(HeightOf(ghost), -1);
    EXPECT_FLOAT_EQ(HeightOf(balloon), 3);
}

// Bullet looks for contacts before it moves the bodies: a touch made by the step's last move is not yet among the
// step's collisions, but is seen where the bodies are.
TEST_F(Physics, ATouchMadeByTheLastMoveIsSeenAtOnce) {
    const Entity still = AddCube({0, 3, 0});
    // The gap of 0.29 has shrunk to 0.14 after the first half step, still no contact; the second
    // half turns it into an overlap of 0.01.
    const Entity coming = AddCube({1.29f, 3, 0});
    const Entity away = AddCube({4, 3, 0});
    for (const Entity cube : {still, coming, away}) {
        world.Get<RigidBody>(cube).gravityFactor = 0;
    }
    world.Get<RigidBody>(coming).linearVelocity.x = -9;  // 0.3 in the step, 0.15 in each half
    Run(1);
    EXPECT_TRUE(physics.Collisions().empty());
    EXPECT_TRUE(physics.AreTouching(still, coming));
    EXPECT_FALSE(physics.AreTouching(coming, away));
    EXPECT_FALSE(physics.AreTouching(still, Entity{}));
}

TEST_F(Physics, CastsFindTheNearestColliderOfTheirCategories) {
    const Entity cube = AddCube({0, 0.53f, 0}, {.belongsTo = 2});
    Run(1);
    const CollisionFilter cubes{.collidesWith = 2};
    EXPECT_EQ(physics.CastRay({0, 9, 0}, {0, -9, 0}, {}).value().entity, cube);
    EXPECT_EQ(physics.CastRay({0, 9, 0}, {0, -9, 0}, {.collidesWith = 1}).value().entity, floor);
    // The cube ends at x = 0.5, so a ray at 0.7 misses it, while a sphere of radius 0.3 reaches in
    // to 0.4.
    EXPECT_FALSE(physics.CastRay({0.7f, 9, 0}, {0.7f, -9, 0}, cubes));
    EXPECT_EQ(physics.CastSphere({0.7f, 9, 0}, {0.7f, -9, 0}, 0.3f, cubes).value().entity, cube);
}

TEST_F(Physics, ABodyIsDrawnAdvancingEvenlyBetweenSteps) {
    const Entity cube = AddCube({0, 5, 0});
    // Replaces the body that AddCube gave it. 6 a second is 0.2 a step and 0.1 a frame.
    world.Add(cube, RigidBody{.linearVelocity = {6, 0, 0}, .gravityFactor = 0});
    Run(1);
    for (int frame = 1; frame <= 6; ++frame) {
        world.Update(1.0f / 60);
        // After the first step the body is at 0.2 but drawn at 0, one step behind. Each half-step
        // frame then moves the drawn pose by 0.1, whether or not a step falls in it.
        const float trailing = 0.1f * static_cast<float>(frame);
        EXPECT_NEAR(DrawnPose(world, cube).position.x, trailing, 1e-4f);
        EXPECT_NEAR(LeadingPose(world, cube).position.x, trailing + 0.2f, 1e-4f) << "a step ahead of that";
    }
}

}  // namespace
}  // namespace Engine
