/*
 * Builds the exception for `Handle`, whose template header thus needs no formatting library.
 */
#include "engine/core/Handle.h"

#include <fmt/format.h>

#include <stdexcept>

void Engine::ThrowDeadHandle(std::string_view typeName) {
    throw std::logic_error(fmt::format("A {} was used that is not set or no longer exists", typeName));
}
