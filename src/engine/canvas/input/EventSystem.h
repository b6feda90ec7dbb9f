#pragma once

#include "engine/canvas/input/PointerHandler.h"

namespace Engine {

class Button;
class CanvasSystem;
class Input;

/// Turns the pointer's doings into presses, clicks and drags on the elements of the canvases.
class EventSystem {
public:
    explicit EventSystem(CanvasSystem& canvases) : canvases(canvases) {}

    /// While it is off nothing on a canvas hears the pointer, and a press under way ends without a click.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value) { isEnabled = value; }

    bool IsPointerOverUi() const { return IsOverUi(position); }
    bool IsOverUi(Vec2 screenPoint) const;
    /// What a tap at this point would reach, if anything would answer it.
    PointerHandler* HandlerAt(Vec2 screenPoint) const;

    void Process(const Input& input);

    /// Before the button does its own work: the one place to hang a click sound on.
    Event<const Button&> ButtonClicked;

private:
    template <class Handler>
    Handler* Find(Vec2 screenPoint) const;

    void Press(Vec2 point);
    void Hold();
    void EndPress();
    void EndDrag();

    CanvasSystem& canvases;
    bool isEnabled = true;
    Vec2 position{-1.0f};
    Vec2 pressPosition{};
    Handle<PointerHandler> pressed;
    Handle<DragHandler> grabbed;
    bool isDragging = false;
};

}  // namespace Engine
