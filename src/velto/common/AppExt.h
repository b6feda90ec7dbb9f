#pragma once

namespace Velto::Common::AppExt {

/// Define `VELTO_DEVELOPMENT_BUILD` to bring out the cheats and debug objects.
constexpr bool IsDevelopmentBuild() {
#ifdef VELTO_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

constexpr bool IsProductionBuild() {
    return !IsDevelopmentBuild();
}

}  // namespace Velto::Common::AppExt
