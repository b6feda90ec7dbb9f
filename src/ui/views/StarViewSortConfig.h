#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// Where the star counter is drawn while it is lifted over the task list. Flying stars go one above it.
struct StarViewSortConfig {
    int sortingOrder = 0;

    ENGINE_FIELDS(StarViewSortConfig, (), sortingOrder);
};

}  // namespace Quarn::Pellando
