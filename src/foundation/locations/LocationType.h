#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// The locations in the order in which they are built. `Last` is one past the final one.
enum class LocationType { None = -1, Castle, Reception, Pool, Playroom, Courtyard, Last };

ENGINE_ENUM(LocationType, None, Castle, Reception, Pool, Playroom, Courtyard, Last);

}  // namespace Quarn::Pellando
