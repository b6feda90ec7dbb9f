#pragma once

#include "engine/core/Describe.h"

namespace Velto::Backend {

/// The player's place in an A/B test.
struct AbTestData {
    std::string ToString() const;

    std::string abTestId;
    std::string groupLabel;
    std::optional<bool> active;

    ENGINE_FIELDS(AbTestData, (), abTestId, groupLabel, active);
};

}  // namespace Velto::Backend
