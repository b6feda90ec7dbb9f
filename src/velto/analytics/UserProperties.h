#pragma once

#include "engine/core/TypeRegistry.h"
#include "velto/analytics/AnalyticsEvent.h"

namespace Velto::Analytics {

/// What the game says about the player with every event. It is made, and injected, when the client starts.
class UserProperties {
public:
    static constexpr std::string_view JsonDiscriminator = "type";

    virtual ~UserProperties() = default;

    virtual void Initialize() = 0;

    /// Fixed for the run. Only the keys of `AnalyticsData::defaultUserProperties` are sent.
    virtual Properties GetInitialProperties() = 0;

    /// Asked exactly once for every event.
    virtual Properties GetCurrentProperties() = 0;
};

}  // namespace Velto::Analytics
