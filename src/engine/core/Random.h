#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

/// A small random generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();

    /// From 0 up to, but not including, 1.
    float Value();

    /// From `min` up to, but not including, `max`; `min` when the two are equal.
    int Range(int min, int max);
    float Range(float min, float max);

    Vec2 InsideUnitCircle();
    Quat Rotation();

    /// A generator of its own, so that what it draws does not shift this one's numbers.
    RandomGenerator Fork() { return RandomGenerator(Next()); }

private:
    std::uint64_t state;
};

/// The run's global generator; every other one is forked from it.
class Random : public RandomGenerator, public Ambient<Random> {
public:
    /// Without a seed every run is different.
    explicit Random(std::optional<std::uint64_t> seed = {});
};

}  // namespace Engine
