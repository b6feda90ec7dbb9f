#pragma once

#include "engine/core/Clock.h"

namespace Velto::Common::TimeUtility {

/// Whole seconds since 1970, by the device's clock.
inline std::int64_t UnixTime() {
    return Engine::ToUnixSeconds(Engine::UtcNow());
}

}  // namespace Velto::Common::TimeUtility
