#pragma once

#include "engine/scene/Blueprint.h"
#include "velto/analytics/UserProperties.h"

namespace Velto::Analytics {

/// The parameters that an adapter passes on for one type of event.
struct StatMap {
    std::string id;
    std::vector<std::string> properties;

    ENGINE_FIELDS(StatMap, (), id, properties);
};

/// The events that one adapter takes.
struct AnalyticsApiMap {
    std::string api;
    std::vector<StatMap> statMaps;

    /// Of several with that id, the last.
    const StatMap* TryGetValue(std::string_view eventType) const;

    ENGINE_FIELDS(AnalyticsApiMap, (), api, statMaps);
};

/// What is sent, and to whom.
struct AnalyticsData {
    std::vector<std::string> defaultUserProperties;
    std::vector<Engine::Asset<AnalyticsApiMap>> analyticsApiMaps;

    /// Of several for that adapter, the last.
    const AnalyticsApiMap* TryGetApiMap(std::string_view api) const;

    ENGINE_FIELDS(AnalyticsData, (), defaultUserProperties, analyticsApiMaps);
};

/// The settings of the analytics client.
struct AnalyticsConfiguration {
    bool debugMode = false;  // batches count as sent without being posted
    AnalyticsData mainData;
    std::string folder;                                // of the batches, below the persistent data folder
    float timeout = 10;                                // seconds between two flushes
    Engine::Blueprint<UserProperties> userProperties;  // optional

    ENGINE_FIELDS(AnalyticsConfiguration, (), debugMode, mainData, folder, timeout, userProperties);
};

}  // namespace Velto::Analytics
