#pragma once

#include "engine/canvas/input/PointerHandler.h"

namespace Engine {

class EventSystem;

/// Makes its rectangle clickable. Its branch sinks while it is pressed and is grey while it is not interactable.
class Button : public PointerHandler {
public:
    bool IsInteractable() const override { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Does what a click does, if the button is interactable.
    void Click();

    const Operation& ClickOperation() const { return onClick; }
    bool IsSilent() const { return silent; }

    /// After the template's operation.
    Event<> Clicked;

protected:
    virtual void OnClick() {}

private:
    void Affect(CanvasState& state) const override;
    void OnPointerHeld(Vec2 point) override { isSunk = GetRectTransform().Contains(point); }
    void OnPointerUp() override { isSunk = false; }
    void OnPointerClick(Vec2) override { Click(); }

    Injected<EventSystem> events;
    Operation onClick;
    bool interactable = true;
    bool sinks = true;  // off for a backdrop that is tapped to go on
    bool greysOut = true;
    bool silent = false;

    bool isSunk = false;

    ENGINE_FIELDS(Button, (PointerHandler), onClick, interactable, sinks, greysOut, silent);
};

/// A button that stays on or off, and shows a mark while it is on.
class Toggle : public Button {
public:
    bool IsOn() const { return isOn; }
    /// Does not raise `ValueChanged`: only the player does.
    void SetOn(bool value);

    Event<bool> ValueChanged;

private:
    void OnAssembled() override { SetOn(isOn); }
    void OnClick() override;

    bool isOn = false;
    Handle<Object> mark;

    ENGINE_FIELDS(Toggle, (Button), isOn, mark);
};

}  // namespace Engine
