/*
 * Formats a test assignment as text, leaving the place after "active: " blank when the flag was
 * not given.
 */
#include "velto/backend/abtest/AbTestData.h"

#include <fmt/core.h>

namespace Velto::Backend {

std::string AbTestData::ToString() const {
    const char* flag = active.value_or(false) ? "True" : "False";
    return fmt::format("(id: {0}, group: {1}, active: {2})", abTestId, groupLabel, active ? flag : "");
}

}  // namespace Velto::Backend
