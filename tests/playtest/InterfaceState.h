#pragma once

#include "engine/core/Json.h"

namespace Engine {
class Container;
}

namespace Quarn::Pellando {

/// The registered windows, bottom to top.
Engine::Json DescribeWindows(Engine::Container& scope);

/// The buttons that a tap can reach now, each with such a point. One whose click is heard by code, not named by its
/// template, has the nearest component of the game as its owner and no action.
Engine::Json DescribeButtons(Engine::Container& scope);

/// The texts on the screen, back to front, without their tags.
Engine::Json DescribeTexts(Engine::Container& scope);

}  // namespace Quarn::Pellando
