/*
 * Turns the server's seconds into a UTC time, refusing values outside the calendar.
 */
#include "velto/backend/lookups/ServerTimeGetter.h"

#include "velto/backend/lookups/TimeService.h"

namespace Velto::Backend {

Engine::Promise<Engine::UtcTime> ServerTimeGetter::GetCurr() {
    return timeService->RequestCurrentServerTime().Then([](std::int64_t seconds) {
        using namespace std::chrono;
        constexpr sys_seconds EndOfTheCalendar = sys_days(year(10'000) / January / 1);
        // The last second of the year 9999, 253402300799, still passes. A present-day time in
        // milliseconds, such as 1617201034902, throws.
        if (seconds < 0 || seconds >= EndOfTheCalendar.time_since_epoch().count()) {
            throw std::out_of_range("The server's time is no date");
        }
        return Engine::FromUnixSeconds(seconds);
    });
}

}  // namespace Velto::Backend
