#pragma once

#include "engine/core/Json.h"

namespace Engine {
class Container;
}

namespace Quarn::Pellando {

/// The units on the board, each with the point of the screen at which it is seen.
Engine::Json DescribeUnits(Engine::Container& scope);

}  // namespace Quarn::Pellando
