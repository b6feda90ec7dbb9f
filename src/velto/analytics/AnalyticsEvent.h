#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Describe.h"

#include <map>
#include <string>

namespace Velto::Analytics {

using Properties = std::map<std::string, std::string>;

enum class CacheType {
    Json,    // joins a batch on disk
    Memory,  // is never written down
};

/// One thing that happened in the game.
struct AnalyticsEvent {
    std::string type;
    std::string time;  // Unix seconds
    Properties data;
    CacheType cacheType = CacheType::Json;

    ENGINE_FIELDS(AnalyticsEvent, (), type, time, data);
};

/// The device's clock in Unix seconds.
std::string GetTimeStamp();

/// "12/31/2025 23:59:59".
std::string FormatDateTime(Engine::UtcTime time);

}  // namespace Velto::Analytics
