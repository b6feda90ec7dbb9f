/*
 * Turns a run-time type into a readable name without namespaces.
 */
#include "engine/core/TypeId.h"

#include <boost/core/demangle.hpp>

std::string Engine::ShortTypeName(const std::type_info& type) {
    return std::string(Unqualified(boost::core::demangle(type.name())));
}
