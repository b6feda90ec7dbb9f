/*
 * Converts between UTC moments and local hours by way of the device's current offset.
 */
#pragma once

#include "engine/core/Clock.h"

/// Reads moments on the device's own clock face.
namespace Quarn::Pellando::LocalTime {

// With an offset of +2 h, 23:30 UTC becomes 01:30 of the next day, so the result is 1.5 h.
inline std::chrono::milliseconds TimeOfDay(Engine::UtcTime time) {
    const Engine::UtcTime shifted = time + Engine::Clock::Current().UtcOffset();
    return shifted - std::chrono::floor<std::chrono::days>(shifted);
}

inline std::chrono::hours HourOf(Engine::UtcTime time) {
    return std::chrono::floor<std::chrono::hours>(TimeOfDay(time));
}

inline Engine::UtcTime TodayAt(std::chrono::hours hour) {
    const Engine::UtcTime now = Engine::UtcNow();
    return now - TimeOfDay(now) + hour;
}

}  // namespace Quarn::Pellando::LocalTime
