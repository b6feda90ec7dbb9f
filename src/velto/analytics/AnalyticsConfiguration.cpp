/*
 * Looks up settings by name, searching from the back so that a later entry overrides an earlier
 * one.
 */
#include "velto/analytics/AnalyticsConfiguration.h"

namespace Velto::Analytics {

const StatMap* AnalyticsApiMap::TryGetValue(std::string_view eventType) const {
    const auto found = std::ranges::find(statMaps.rbegin(), statMaps.rend(), eventType, &StatMap::id);
    // The pointer leads into the vector itself, so it lasts only while that is unchanged.
    return found != statMaps.rend() ? &*found : nullptr;
}

const AnalyticsApiMap* AnalyticsData::TryGetApiMap(std::string_view api) const {
    const auto found =
        std::ranges::find(analyticsApiMaps.rbegin(), analyticsApiMaps.rend(), api, &AnalyticsApiMap::api);
    return found != analyticsApiMaps.rend() ? found->get() : nullptr;
}

}  // namespace Velto::Analytics
