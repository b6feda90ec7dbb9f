#include "engine/physics/PhysicsSystem.h"
#include "tests/support/BareBullet.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine {
namespace {

using Testing::BareBullet;
using Testing::BodiesHash;
using Testing::BulletRecording;

Collider Cube(float friction = 0.5f) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.push_back(Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
    }
    return {Shape::Hull(corners), {}, friction, 0.1f};
}

// Bullet alone, fed the calls that the physics made, must end exactly where the physics did: otherwise a program
// that times Bullet alone beside the game times other work.
TEST(PhysicsTrace, BulletAloneRepeatsTheSystemBitForBit) {
    World world{"Test"};
    world.SetFixedStep(1.0f / 30);
    BulletRecording recording;
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>(UpdateGroup::Physics);
    physics.SetTrace(&recording);
    const auto run = [&](int steps, auto&& beforeEach) {
        for (int step = 0; step < steps; ++step) {
            beforeEach(step);
            world.Update(world.FixedStep());
        }
    };
    struct Checkpoint {
        std::size_t calls;
        std::uint64_t bodies;
    };
    std::vector<Checkpoint> checkpoints;
    const auto check = [&] { checkpoints.push_back({recording.Calls().size(), BodiesHash(world)}); };

    world.Create(Pose{}, Collider{Shape::HalfSpace({0, 1, 0}, 0)});
    world.Create(Pose{}, Collider{Shape::HalfSpace({-1, 0, 0}, -3)});  // a wall at x = 3
    std::vector<Entity> pile;
    for (int i = 0; i < 12; ++i) {
        const Quat turn = glm::angleAxis(0.3f * i, glm::normalize(Vec3(1, 2, 3)));
        pile.push_back(world.Create(Pose{Vec3(0.7f * (i % 4) - 1, 0.6f + 1.1f * (i / 4), 0.3f * (i % 3)), turn},
                                    Cube(0.2f + 0.1f * (i % 5)), RigidBody{.linearDrag = 0.5f, .angularDrag = 1}));
    }
    for (int step = 0; step < 300 && (step < 2 || !physics.IsAtRest()); ++step) {
        world.Update(world.FixedStep());
    }
    ASSERT_TRUE(physics.IsAtRest());
    check();

    // One from the bottom taken away: the sleeping pile has to fall.
    world.Remove<Collider>(pile[1]);
    run(30, [](int) {});
    check();

    // Steered through the pile by its velocity and spun by hand, as a held toy is.
    const Entity held = pile.front();
    world.Get<RigidBody>(held).gravityFactor = 0;
    run(40, [&](int step) {
        const Vec3 target(2 * std::sin(0.2f * step), 1, std::cos(0.2f * step));
        world.Get<RigidBody>(held).linearVelocity = (target - world.Get<Pose>(held).position) * 30.0f;
        world.Get<Pose>(held).rotation *= glm::angleAxis(0.1f, Vec3(0, 1, 0));
    });
    check();

    // Thrown hard at the wall, which puts it back outside, and one more dropped in.
    world.Get<RigidBody>(pile[5]).linearVelocity = {300, 0, 0};
    pile.push_back(world.Create(Pose{Vec3(0, 4, 0)}, Cube(), RigidBody{}));
    run(30, [](int) {});
    check();

    // Everything taken away, and a new pile begun.
    for (const Entity cube : pile) {
        world.Remove<Collider>(cube);
    }
    run(1, [](int) {});
    for (int i = 0; i < 3; ++i) {
        world.Create(Pose{Vec3(0.2f * i, 0.6f + 1.1f * i, 0)}, Cube(), RigidBody{});
    }
    run(30, [](int) {});
    check();

    BareBullet bare;
    const std::span<const Testing::BulletCall::Any> calls = recording.Calls();
    std::size_t replayed = 0;
    for (const Checkpoint& checkpoint : checkpoints) {
        bare.Replay(calls.subspan(replayed, checkpoint.calls - replayed));
        replayed = checkpoint.calls;
        EXPECT_EQ(bare.Hash(), checkpoint.bodies) << "after " << replayed << " calls";
    }

    std::set<std::size_t> made;  // the scenario makes every kind of call
    for (const auto& call : calls) {
        made.insert(call.index());
    }
    EXPECT_EQ(made.size(), std::variant_size_v<Testing::BulletCall::Any>);
}

}  // namespace
}  // namespace Engine
