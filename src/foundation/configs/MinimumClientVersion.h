#pragma once

#include "velto/backend/configs/ConfigSrc.h"

namespace Quarn::Pellando {

/// The oldest version of the app that may keep playing.
struct MinimumClientVersion : Velto::Backend::ConfigSrcOf<MinimumClientVersion> {
    /// Compares the dotted numbers, so 1.10 is newer than 1.9. A part that is missing or no number counts as 0.
    bool Excludes(std::string_view appVersion) const;

    std::string version;

    ENGINE_FIELDS(MinimumClientVersion, (), version);
};

}  // namespace Quarn::Pellando
