#pragma once

#include "engine/core/Describe.h"

#include <string>

namespace Velto::Common {

/// Notes on the build as a whole.
struct AppConfig {
    // Nothing reads these yet: a loading screen that stays up for a while and an about box would.
    float fakeLoadingTime = 1;  // seconds
    std::string buildInfo;

    ENGINE_FIELDS(AppConfig, (), fakeLoadingTime, buildInfo);
};

}  // namespace Velto::Common
