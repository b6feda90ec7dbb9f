#pragma once

#include "engine/core/Describe.h"

#include <string>

namespace Quarn::Pellando {

/// Where UnitsEntitiesResourcePrefabProvider finds its units.
struct CoreGameConfig {
    std::string unitPrefab;                             // the model whose collider they all share
    std::string unitConfigurationsPath = "Data/Units";  // unread: for `UnitConfigurationDatabase`, which nothing makes

    ENGINE_FIELDS(CoreGameConfig, (), unitPrefab, unitConfigurationsPath);
};

}  // namespace Quarn::Pellando
