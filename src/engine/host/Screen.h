#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

/// The picture that the game fills, in pixels.
class Screen {
public:
    explicit Screen(IVec2 size) : size(size) {}

    IVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    /// What no notch or rounded corner covers; on a desktop, all of it.
    Rect SafeArea() const { return {Vec2(0), Vec2(size)}; }

    void Resize(IVec2 newSize) {
        if (newSize != size) {
            size = newSize;
            Resized.Invoke();
        }
    }

    Event<> Resized;

private:
    IVec2 size;
};

}  // namespace Engine
