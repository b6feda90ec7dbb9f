/*
 * Writes times as text in UTC, as Unix seconds or as a month-first date, whatever the device's
 * time zone.
 */
#include "velto/analytics/AnalyticsEvent.h"

#include <fmt/chrono.h>

namespace Velto::Analytics {

std::string GetTimeStamp() {
    return std::to_string(Engine::ToUnixSeconds(Engine::UtcNow()));
}

std::string FormatDateTime(Engine::UtcTime time) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(Engine::ToUnixSeconds(time)));
}

}  // namespace Velto::Analytics
