#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Engine {

/// The pointer and the keys during this frame. Positions are pixels from the bottom left.
class Input {
public:
    explicit Input(bool developerKeys) : developerKeys(developerKeys) {}

    Vec2 PointerPosition() const { return position; }
    Vec2 PressPosition() const { return pressPosition; }
    bool IsPointerHeld() const { return held; }

    /// Both can be true in one frame; `IsPointerHeld` then tells which came last.
    bool WasPointerPressed() const { return pressed; }
    bool WasPointerReleased() const { return released; }

    /// Notches of the wheel, positive away from the player.
    float Wheel() const { return wheel; }

    bool WasAnyKeyPressed() const { return !keys.empty(); }

    /// The game's `--dev`: the developer keys work, and the debug objects show.
    bool AreDeveloperKeysOn() const { return developerKeys; }

    /// A lower-case letter. Always false unless the developer keys are switched on.
    bool WasDeveloperKeyPressed(char key) const { return developerKeys && keys.find(key) != std::string::npos; }

    // What the window, or a driver in its place, feeds in between two frames.
    void MovePointer(Vec2 to) { position = to; }
    void PressPointer();
    void ReleasePointer();
    void TurnWheel(float notches) { wheel += notches; }
    void PressKey(char key) { keys += key; }
    void EndFrame();

private:
    bool developerKeys;
    Vec2 position{0};
    Vec2 pressPosition{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
    float wheel = 0;
    std::string keys;
};

}  // namespace Engine
