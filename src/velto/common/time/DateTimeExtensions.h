#pragma once

#include <chrono>
#include <optional>

namespace Velto::Common::DateTimeExtensions {

/// A date and a time of day that belong to no time zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

struct Parts {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<int> second;
};

/// Replaces the given parts and drops the fraction of a second. Throws `std::invalid_argument` if there is no such
/// moment.
DateTime SetPart(DateTime dateTime, const Parts& parts);

inline DateTime SetYear(DateTime dateTime, int year) {
    return SetPart(dateTime, {.year = year});
}

inline DateTime SetMonth(DateTime dateTime, int month) {
    return SetPart(dateTime, {.month = month});
}

inline DateTime SetDay(DateTime dateTime, int day) {
    return SetPart(dateTime, {.day = day});
}

inline DateTime SetHour(DateTime dateTime, int hour) {
    return SetPart(dateTime, {.hour = hour});
}

inline DateTime SetMinute(DateTime dateTime, int minute) {
    return SetPart(dateTime, {.minute = minute});
}

inline DateTime SetSecond(DateTime dateTime, int second) {
    return SetPart(dateTime, {.second = second});
}

}  // namespace Velto::Common::DateTimeExtensions
