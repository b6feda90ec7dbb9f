/*
 * Converts between UTC times and ISO 8601 text. Parsing reads the date and clock first, skips a
 * fraction, and leaves the rest to `ParseOffset`; ranges are checked before anything is computed.
 * Malformed text gives an empty result, which the JSON mapping turns into an error with its place.
 */
#include "engine/core/IsoTime.h"

#include <fmt/format.h>

#include <cstdio>

namespace Engine {

using namespace std::chrono;

namespace {

std::optional<minutes> ParseOffset(const std::string& text) {
    if (text.empty() || text == "Z") {
        return minutes(0);
    }
    char sign = 0;
    char rest = 0;
    unsigned hour = 0;
    unsigned minute = 0;
    // The last `%c` catches leftovers: "+02:30" fills three fields, "+02:30x" fills four and is
    // refused.
    if (std::sscanf(text.c_str(), "%c%2u:%2u%c", &sign, &hour, &minute, &rest) != 3 || (sign != '+' && sign != '-')) {
        return std::nullopt;
    }
    return (hours(hour) + minutes(minute)) * (sign == '-' ? -1 : 1);
}

}  // namespace

std::string FormatIsoTime(UtcTime time, std::string_view suffix) {
    // `floor` rounds down before 1970 too, so the time since midnight is never negative.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), suffix);
}

std::optional<UtcTime> ParseIsoTime(std::string_view text) {
    int y = 0;
    unsigned m = 0, d = 0, hour = 0, minute = 0, second = 0;
    int length = 0;
    // `%n` stores how much was read but does not count as a field, hence 6.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%n", &y, &m, &d, &hour, &minute, &second,
                    &length) != 6) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(length));
    if (text.starts_with('.')) {
        // ".250Z" becomes "Z". If digits run to the end, the search finds nothing and `min` limits
        // the cut to the text's length.
        text.remove_prefix(std::min(text.find_first_not_of("0123456789", 1), text.size()));
    }
    const year_month_day date{year(y), month(m), day(d)};
    const std::optional<minutes> offset = ParseOffset(std::string(text));
    // `ok` refuses days such as February 30; a leap second, written as 60, is refused as well.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || !offset) {
        return std::nullopt;
    }
    // An offset is ahead of UTC, so it is subtracted: 12:00+02:00 is 10:00 UTC.
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) - *offset;
}

void JsonMapping<UtcTime>::Read(const JsonReader& in, UtcTime& value) {
    const std::optional<UtcTime> time = ParseIsoTime(in.AsString());
    if (!time) {
        in.Fail("expected a date and time such as 2025-06-01T12:00:00Z");
    }
    value = *time;
}

}  // namespace Engine
