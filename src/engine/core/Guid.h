#pragma once

#include <string>

namespace Engine {

/// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12. It ignores the run's seed: two runs with
/// one seed must not give a server the same id.
std::string NewGuid();

bool IsGuid(std::string_view text);

}  // namespace Engine
