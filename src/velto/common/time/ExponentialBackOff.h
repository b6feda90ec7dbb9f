#pragma once

#include <algorithm>

namespace Velto::Common {

/// How long to wait before trying again after failures in a row: nothing for the first `promptRetries`, then
/// 2 seconds, doubling with each further failure up to 2 to the power of `mostDoublings`, where it stays.
struct ExponentialBackOff {
    int promptRetries = 0;
    int mostDoublings = 6;  // 64 s

    /// Seconds; `failuresInARow` counts the failure that was just seen.
    constexpr float SecondsAfter(int failuresInARow) const {
        const int doublings = std::min(failuresInARow - promptRetries, mostDoublings);
        return doublings > 0 ? static_cast<float>(1 << doublings) : 0;
    }
};

}  // namespace Velto::Common
