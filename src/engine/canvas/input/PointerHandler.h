#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// An element that answers presses on its own rectangle and on those under it. Points are screen pixels.
class PointerHandler : public CanvasElement {
public:
    /// One that is not interactable still stops the pointer.
    virtual bool IsInteractable() const { return true; }

    virtual void OnPointerDown(Vec2) {}
    /// Every frame while the press lasts.
    virtual void OnPointerHeld(Vec2) {}
    /// The press is over: released, taken over by a drag, or cut off.
    virtual void OnPointerUp() {}
    /// Pressed and released here, after `OnPointerUp`.
    virtual void OnPointerClick(Vec2) {}

    bool CatchesPointer() const override { return true; }

    ENGINE_FIELDS(PointerHandler, (CanvasElement));
};

/// An element that takes over a press in its branch once the pointer has moved some way, and that hears the wheel.
class DragHandler : public CanvasElement {
public:
    /// A press that may become a drag.
    virtual void OnGrab() = 0;
    virtual void OnBeginDrag(Vec2 point) = 0;
    virtual void OnDrag(Vec2 point) = 0;
    virtual void OnEndDrag() = 0;
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

    bool CatchesPointer() const override { return true; }

    ENGINE_FIELDS(DragHandler, (CanvasElement));
};

}  // namespace Engine
