#pragma once

#include "sandbox/backend/Route.h"

#include <filesystem>

namespace Sandbox {

/// Where the geo lookup places everyone. "ZZ" is the code reserved for an unknown region.
inline constexpr const char* CountryName = "Sandbox";
inline constexpr const char* CountryCode = "ZZ";

/// The endpoints that store nothing: time, geo, A/B group, live events, referrals and remote configuration.
/// Every ".json" file in `configFolder` is one config document, read anew for each request.
Routes LookupRoutes(WallClock now, std::filesystem::path configFolder);

}  // namespace Sandbox
