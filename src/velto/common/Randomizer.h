#pragma once

#include "engine/core/Random.h"

#include <stdexcept>

namespace Velto::Common {

/// Draws whole numbers.
class IRandomizer {
public:
    virtual ~IRandomizer() = default;

    /// From `min` up to, but not including, `max`; `min` when the two are equal.
    virtual int Get(int min, int max) = 0;
};

/// Draws from a generator of its own, forked from the run's.
class SystemRandomizer : public IRandomizer {
public:
    int Get(int min, int max) override {
        if (min > max) {
            throw std::invalid_argument("A random range must not end before it starts");
        }
        return random.Range(min, max);
    }

private:
    Engine::RandomGenerator random = Engine::Random::Current().Fork();
};

}  // namespace Velto::Common
