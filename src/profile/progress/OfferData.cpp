/*
 * Sets the times of an offer's run, logs what is left of them and writes them as JSON. IsClosed
 * and IsExpired compare these times with the clock.
 */
#include "profile/progress/OfferData.h"

#include "engine/core/Log.h"

namespace Quarn::Pellando {
namespace {

/// Logs the hours within the day, the minutes and the seconds.
void LogTimeUntil(std::string_view format, Engine::UtcTime time) {
    using namespace std::chrono;
    const auto span = duration_cast<seconds>(time - Engine::UtcNow());
    // The hours start again after each full day: 93784 seconds, a day and 2:03:04, give 2, 3 and
    // 4.
    Engine::Log::Info("{}", fmt::format(fmt::runtime(format), span % days(1) / hours(1), span % hours(1) / minutes(1),
                                        (span % minutes(1)).count()));
}

}  // namespace

OfferData OfferData::GenerateOfferData(std::chrono::seconds duration, std::chrono::seconds period) {
    const Engine::UtcTime start = std::chrono::floor<std::chrono::seconds>(Engine::UtcNow());
    // A duration of 3600 and a period of 600 put the retry 4200 seconds after the start. A
    // duration of zero makes start and end equal, which IsTimeEndless looks for.
    return {.startTime = start, .endTime = start + duration, .retryTime = start + duration + period};
}

void OfferData::DebugRemainingTime() const {
    LogTimeUntil("Time before end: {0}h:{1}m:{2}s", endTime);
    LogTimeUntil("Time before retry: {0}h:{1}m:{2}s", retryTime);
}

void OfferData::WriteJson(const Engine::JsonWriter& out) const {
    out.Member("StartTime").SetString(Engine::FormatIsoTime(startTime, ""));
    out.Member("EndTime").SetString(Engine::FormatIsoTime(endTime, ""));
    out.Member("RetryTime").SetString(Engine::FormatIsoTime(retryTime, ""));
    out.Member("wasBought").SetBool(wasBought);
}

}  // namespace Quarn::Pellando
