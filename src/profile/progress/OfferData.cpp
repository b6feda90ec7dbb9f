#include "profile/progress/OfferData.h"

#include "engine/core/Log.h"

namespace Quarn::Pellando {
namespace {

std::string TimeUntil(Engine::UtcTime time) {
    using namespace std::chrono;
    const auto span = duration_cast<seconds>(time - Engine::UtcNow());
    return fmt::format("{0}h:{1}m:{2}s", span % days(1) / hours(1), span % hours(1) / minutes(1),
                       (span % minutes(1)).count());
}

}  // namespace

OfferData OfferData::GenerateOfferData(std::chrono::seconds duration, std::chrono::seconds period) {
    const Engine::UtcTime start = std::chrono::floor<std::chrono::seconds>(Engine::UtcNow());
    return {.startTime = start, .endTime = start + duration, .retryTime = start + duration + period};
}

void OfferData::DebugRemainingTime() const {
    Engine::Log::Info("Time before end: {0}", TimeUntil(endTime));
    Engine::Log::Info("Time before retry: {0}", TimeUntil(retryTime));
}

void OfferData::WriteJson(const Engine::JsonWriter& out) const {
    out.Member("StartTime").SetString(Engine::FormatIsoTime(startTime, ""));
    out.Member("EndTime").SetString(Engine::FormatIsoTime(endTime, ""));
    out.Member("RetryTime").SetString(Engine::FormatIsoTime(retryTime, ""));
    out.Member("wasBought").SetBool(wasBought);
}

}  // namespace Quarn::Pellando
