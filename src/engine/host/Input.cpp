/*
 * Gathers what happens between frames until EndFrame clears it; the positions and `held` last
 * longer.
 */
#include "engine/host/Input.h"

#include <utility>

namespace Engine {

void Input::PressPointer() {
    pressPosition = position;
    held = true;
    pressed = true;
}

void Input::ReleasePointer() {
    // A release counts only if the pointer was held, and a second one in the same frame does not
    // wipe out the first.
    released |= std::exchange(held, false);
}

void Input::EndFrame() {
    pressed = false;
    released = false;
    wheel = 0;
    keys.clear();
}

}  // namespace Engine
