#pragma once

#include "engine/core/Random.h"

#include <vector>

namespace Velto::Common {

/// Shuffles in place, drawing from the run's global generator.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    const auto count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
        std::iter_swap(list.begin() + i, list.begin() + Engine::Random::Current().Range(i, count));
    }
    return list;
}

}  // namespace Velto::Common
