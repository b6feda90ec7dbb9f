/*
 * Splits a moment into day and time of day, swaps in the given parts and joins them again.
 */
#include "velto/common/time/DateTimeExtensions.h"

#include <stdexcept>

namespace Velto::Common::DateTimeExtensions {

namespace {

[[noreturn]] void ThrowInvalid() {
    throw std::invalid_argument("There is no such date and time");
}

template <class T>
T Choose(std::optional<int> given, T current, int min, int max) {
    // The range is tested on the `int`, before a conversion to the narrow chrono types could lose
    // a large value.
    if (given && (*given < min || *given > max)) {
        ThrowInvalid();
    }
    return given ? T(*given) : current;
}

}  // namespace

DateTime SetPart(DateTime dateTime, const Parts& parts) {
    using namespace std::chrono;
    // Rounding down keeps the time of day from being negative before 1970.
    const local_days midnight = floor<days>(dateTime);
    const year_month_day oldDate(midnight);
    const hh_mm_ss oldTime(dateTime - midnight);

    const year_month_day date(Choose(parts.year, oldDate.year(), 1, 9999), Choose(parts.month, oldDate.month(), 1, 12),
                              Choose(parts.day, oldDate.day(), 1, 31));
    // Parts can each be in range and still not fit together: January 31 with the month set to 2 is
    // refused, not moved into March.
    if (!date.ok()) {
        ThrowInvalid();
    }
    return local_days(date) + Choose(parts.hour, oldTime.hours(), 0, 23) +
           Choose(parts.minute, oldTime.minutes(), 0, 59) + Choose(parts.second, oldTime.seconds(), 0, 59);
}

}  // namespace Velto::Common::DateTimeExtensions
