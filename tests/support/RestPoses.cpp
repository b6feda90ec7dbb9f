/*
 * Simulates a batch of drops in a physics world of its own and tallies which side of the toy ends
 * up on top. Each drop starts from a different turn, while all toys share one hull, one floor and
 * one run of fixed steps. The final rotations are then grouped by the toy's own up direction, and
 * the counts become shares of the drops. With zero drops the result is empty.
 */
#include "tests/support/RestPoses.h"

#include "engine/ecs/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/models/Hull.h"
#include "simulation/units/UnitBodyConfig.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Testing {
namespace {

constexpr float Spacing = 4;  // apart on the floor, so that the drops never meet
constexpr int Columns = 12;
constexpr float DropHeight = 1.2f;
constexpr int Steps = 300;  // ten seconds at 30 Hz

/// Turns spread over all of them: a golden-angle spiral of down directions, each with its own spin about up.
Engine::Quat Turn(int index, int count) {
    constexpr float GoldenAngle = 2.3999632f;
    const auto i = static_cast<float>(index);
    // The half step keeps y off both poles: with 96 drops it runs from about 0.99 down to -0.99,
    // so the radius stays above zero.
    const float y = 1 - 2 * (i + 0.5f) / static_cast<float>(count);
    const float radius = std::sqrt(1 - y * y);
    const Engine::Vec3 down{radius * std::cos(GoldenAngle * i), y, radius * std::sin(GoldenAngle * i)};
    const Engine::Quat facing = glm::rotation(down, Engine::Vec3(0, -1, 0));
    // The spin is applied after the facing turn, so the chosen direction still points down.
    return glm::angleAxis(1.7f * i, Engine::Vec3(0, 1, 0)) * facing;
}

}  // namespace

std::vector<RestPose> RestPosesOf(const Engine::MeshData& mesh, const Quarn::Pellando::UnitBodyConfig& body, int drops,
                                  float sameWithin) {
    Engine::World world("Drops");
    world.SetFixedStep(1.0f / 30);
    world.AddSystem<Engine::PhysicsSystem>(Engine::UpdateGroup::Physics);
    world.Create(Engine::Pose{},
                 Engine::Collider{Engine::Shape::HalfSpace({0, 1, 0}, 0), {}, body.friction, body.restitution});
    const Engine::Shape hull = Engine::Shape::Hull(Engine::BuildHull(mesh));
    std::vector<Engine::Entity> toys;
    for (int i = 0; i < drops; ++i) {
        const Engine::Vec3 place{static_cast<float>(i % Columns) * Spacing, DropHeight,
                                 static_cast<float>(i / Columns) * Spacing};
        const Engine::Quat turn = Turn(i, drops);
        toys.push_back(world.Create(Engine::Pose{place, turn},
                                    Engine::Collider{hull, {}, body.friction, body.restitution},
                                    Engine::RigidBody{.angularVelocity = turn * Engine::Vec3(2, 0, 1),
                                                      .gravityFactor = body.gravityFactor,
                                                      .linearDrag = body.linearDrag,
                                                      .angularDrag = body.angularDrag}));
    }
    for (int step = 0; step < Steps; ++step) {
        world.Update(world.FixedStep());
    }

    std::vector<RestPose> poses;
    const float sameCosine = std::cos(glm::radians(sameWithin));
    for (const Engine::Entity toy : toys) {
        const Engine::Quat rotation = world.Get<Engine::Pose>(toy).rotation;
        // World up seen in the toy's own axes ignores heading, so toys lying on the same side
        // match however they are turned about the vertical.
        const Engine::Vec3 up = glm::inverse(rotation) * Engine::Vec3(0, 1, 0);
        // A toy is measured against the first member of a group, not an average, so the grouping
        // depends on drop order.
        const auto same =
            std::ranges::find_if(poses, [&](const RestPose& pose) { return glm::dot(pose.up, up) > sameCosine; });
        if (same == poses.end()) {
            poses.push_back({rotation, up, 1});
        } else {
            same->share += 1;
        }
    }
    for (RestPose& pose : poses) {
        pose.share /= static_cast<float>(drops);
    }
    // Equal shares stay in the order in which their first drops were made.
    std::ranges::stable_sort(poses, std::greater(), &RestPose::share);
    return poses;
}

}  // namespace Testing
