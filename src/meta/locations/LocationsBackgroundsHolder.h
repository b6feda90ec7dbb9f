#pragma once

#include "foundation/locations/LocationType.h"

#include <map>

namespace Quarn::Pellando {

/// The picture behind the board, for each location.
struct LocationsBackgroundsHolder {
    /// Throws for a location that has none.
    const std::string& GetBackground(LocationType location) const { return backgrounds.at(location); }

    std::map<LocationType, std::string> backgrounds;

    ENGINE_FIELDS(LocationsBackgroundsHolder, (), backgrounds);
};

}  // namespace Quarn::Pellando
