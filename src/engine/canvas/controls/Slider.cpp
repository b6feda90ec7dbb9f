/*
 * Turns a value into a fraction of its range and anchors the fill and the handle there; the
 * pointer takes the opposite way, from a place along the fill's parent to a value.
 */
#include "engine/canvas/controls/Slider.h"

namespace Engine {

ENGINE_COMPONENT(Slider);

void Slider::SetValue(float newValue) {
    value = std::max(minValue, std::min(newValue, maxValue));
    // In a range without length the value equals `minValue`, which avoids dividing by zero.
    const float fraction = value > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
    fill->SetAnchors({0.0f, 0.0f}, {fraction, 1.0f});
    if (handle) {
        handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
    }
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::OnPointerHeld(Vec2 point) {
    const Box track = fill->Parent()->ScreenBounds();
    const float before = value;
    SetValue(Lerp(minValue, maxValue, (point.x - track.min.x) / track.Width()));
    if (value != before) {
        ValueChanged.Invoke(value);
    }
}

}  // namespace Engine
