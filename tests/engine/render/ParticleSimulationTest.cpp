/*
 * Runs small particle effects written as JSON for a given time and checks how many particles are
 * alive and how they look. Simulate builds an effect with a fixed seed and advances it in equal
 * steps, so a test can vary the frame rate while the total time stays the same.
 */
#include "engine/render/particles/ParticleSimulation.h"

#include "engine/core/JsonMapping.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

ParticleSimulation Simulate(std::string_view effect, float seconds, int steps) {
    ParticleSimulation simulation(std::make_shared<ParticleEffect>(FromJsonText<ParticleEffect>(effect)),
                                  RandomGenerator(1));
    for (int step = 0; step < steps; ++step) {
        simulation.Advance(seconds / static_cast<float>(steps));
    }
    return simulation;
}

TEST(ParticleSimulation, EmitsForItsDurationAndEndsWithItsLastParticle) {
    constexpr auto Effect = R"({"duration": 1, "emitters": [
        {"delay": 0.5, "burst": 5, "lifetime": 1}, {"rate": 4, "lifetime": 2}]})";
    const struct {
        float seconds;
        // The second emitter emits at 0, 0.25, 0.5 and 0.75. At 0.6 three of those and the burst
        // of 5 make 8; at 1.4 all nine live; the burst dies at 1.5; at 2.6 just the particle from
        // 0.75 is left, until 2.75.
        std::size_t count;
    } cases[] = {{0.4f, 2}, {0.6f, 8}, {1.4f, 9}, {1.6f, 4}, {2.6f, 1}, {2.8f, 0}};

    for (const auto& [seconds, count] : cases) {
        const ParticleSimulation simulation = Simulate(Effect, seconds, 20);
        EXPECT_EQ(simulation.Looks().size(), count) << seconds;
        EXPECT_EQ(simulation.IsAlive(), count > 0) << seconds;
    }
}

TEST(ParticleSimulation, RepeatsTheBurstsOfALoopAndOutlivesTheGaps) {
    auto simulation =
        Simulate(R"({"duration": 1, "loop": true, "emitters": [{"burst": 3, "lifetime": 0.5}]})", 5.2f, 52);
    // The burst at 5.0 is 0.2 old here. At 5.7 it has died and the next is due at 6, so the effect
    // is empty but not over.
    EXPECT_EQ(simulation.Looks().size(), 3U);

    simulation.Advance(0.5f);
    EXPECT_TRUE(simulation.Looks().empty());
    EXPECT_TRUE(simulation.IsAlive());
}

TEST(ParticleSimulation, MovesAndFadesAlikeAtEveryFrameRate) {
    constexpr auto Effect = R"({"emitters": [{"burst": 1, "direction": 0, "speed": 10, "gravity": [0, -4],
        "lifetime": 2, "size": 6, "sizeOverLife": [1, 0], "alphaOverLife": [0, 0.8, 0]}]})";

    for (const int steps : {1, 60}) {
        const ParticleLook look = Simulate(Effect, 1, steps).Looks().at(0);
        // After one second x = 10 and y = -4 / 2 = -2. One single step must give this too, which
        // adding gravity to the speed before moving would not: that gives -4.
        EXPECT_LT(glm::distance(look.position, Vec2(10, -2)), 0.001f);
        // Half of the lifetime has passed, so size is 6 * 0.5 and alpha is at its middle key.
        EXPECT_NEAR(look.xAxis.x, 3, 0.001f);
        EXPECT_NEAR(look.color.a, 0.8f, 0.001f);
    }
}

}  // namespace
}  // namespace Engine
