/*
 * Draws every random number from one 64-bit state that `Next` steps and scrambles, so a seed fixes
 * the whole sequence. The other draws are built on `Next` or `Value`, and each call moves the
 * state on by a fixed number of steps, so adding, dropping or reordering draws changes all that
 * follow.
 */
#include "engine/core/Random.h"

#include <numbers>
#include <random>

namespace Engine {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

Vec2 OnCircle(float turns) {
    return {std::cos(turns * FullTurn), std::sin(turns * FullTurn)};
}

}  // namespace

std::uint64_t RandomGenerator::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    // Unsigned products wrap modulo 2^64, which the mixing relies on.
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    // The shift keeps the top 24 bits, as many as a float holds exactly, so the largest result is
    // 1 - 2^-24 and rounding never makes it 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int min, int max) {
    if (min > max) {
        throw std::invalid_argument("The lower bound of a random range is above its upper bound");
    }
    // Subtracts in 64 bits, because the span of two ints can exceed an int. `Range(-3, 2)` has a
    // count of 5, and remainders 0 to 4 give -3 to 1.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return count == 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // The root spreads points evenly over the area: a radius below 0.5 needs a value below 0.25,
    // and that inner disc is a quarter of the circle.
    const float radius = std::sqrt(Value());
    return OnCircle(Value()) * radius;
}

Quat RandomGenerator::Rotation() {
    // The squared lengths of the two pairs are `1 - split` and `split`. They add up to 1, so the
    // quaternion has unit length.
    const float split = Value();
    const Vec2 first = OnCircle(Value()) * std::sqrt(1 - split);
    const Vec2 second = OnCircle(Value()) * std::sqrt(split);
    return {first.x, first.y, second.x, second.y};
}

// A seed of 0 counts as given; only an absent one is replaced.
Random::Random(std::optional<std::uint64_t> seed) : RandomGenerator(seed ? *seed : FreshSeed()) {}

}  // namespace Engine
