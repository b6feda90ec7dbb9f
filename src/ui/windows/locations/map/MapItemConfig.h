#pragma once

#include "engine/core/Describe.h"
#include "foundation/locations/LocationType.h"

#include <string>
#include <vector>

namespace Quarn::Pellando {

/// What one card of the map shows.
struct MapItemConfig {
    std::string locationName;
    std::string locationImage;
    std::string finishImage;  // once the location is finished
    LocationType locationType = LocationType::None;

    ENGINE_FIELDS(MapItemConfig, (), locationName, locationImage, finishImage, locationType);
};

/// The cards in the order in which their locations are built.
struct MapItemConfigsContainer {
    std::vector<MapItemConfig> mapItemConfigs;

    ENGINE_FIELDS(MapItemConfigsContainer, (), mapItemConfigs);
};

}  // namespace Quarn::Pellando
