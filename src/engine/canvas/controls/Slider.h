#pragma once

#include "engine/canvas/input/PointerHandler.h"

namespace Engine {

/// Shows a value in a range as a bar that grows to the right. When interactable, the pointer sets the value.
class Slider : public PointerHandler {
public:
    float Value() const { return value; }
    /// Kept inside the range. Does not raise `ValueChanged`: only the player does.
    void SetValue(float newValue);
    void SetRange(float min, float max);

    bool IsInteractable() const override { return interactable; }
    bool CatchesPointer() const override { return interactable; }

    Event<float> ValueChanged;

private:
    void OnAssembled() override { SetValue(value); }
    void OnPointerHeld(Vec2 point) override;

    Handle<RectTransform> fill;    // stretched over the filled part of its parent
    Handle<RectTransform> handle;  // anchored at the end of that part; may be empty
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool interactable = true;

    ENGINE_FIELDS(Slider, (PointerHandler), fill, handle, minValue, maxValue, value, interactable);
};

}  // namespace Engine
