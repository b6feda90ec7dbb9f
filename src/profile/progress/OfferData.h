#pragma once

#include "engine/core/IsoTime.h"

namespace Quarn::Pellando {

/// One run of an offer, timed by the device's clock.
struct OfferData {
    /// A run that starts now and lasts `duration`; the next may start `period` after its end.
    static OfferData GenerateOfferData(std::chrono::seconds duration, std::chrono::seconds period);

    bool IsClosed() const { return wasBought || Engine::UtcNow() > endTime; }
    bool IsExpired() const { return Engine::UtcNow() > retryTime; }
    bool IsTimeEndless() const { return startTime == endTime; }

    void MarkAsBought() { wasBought = true; }
    void DebugRemainingTime() const;

    /// The times are stored without a zone suffix.
    void WriteJson(const Engine::JsonWriter& out) const;

    Engine::UtcTime startTime;
    Engine::UtcTime endTime;
    Engine::UtcTime retryTime;
    bool wasBought = false;

    static constexpr Engine::JsonKey JsonKeys[] = {
        {"startTime", "StartTime"}, {"endTime", "EndTime"}, {"retryTime", "RetryTime"}};
    ENGINE_FIELDS(OfferData, (), startTime, endTime, retryTime, wasBought);
};

}  // namespace Quarn::Pellando
