/*
 * Gives each swipe direction a bit of its own, and zero to no swipe.
 */
#pragma once

namespace Quarn::Pellando {

enum class SwipeDirection { None = 0, Left = 1, Up = 2, Right = 4, Down = 8 };

}  // namespace Quarn::Pellando
