#include "engine/canvas/controls/Button.h"

#include "engine/canvas/input/EventSystem.h"

namespace Engine {

ENGINE_COMPONENT(Button);
ENGINE_COMPONENT(Toggle);

namespace {

constexpr float SunkScale = 0.95f;
constexpr float SunkDepth = 5.0f;  // reference pixels

}  // namespace

void Button::Click() {
    if (!interactable) {
        return;
    }
    events->ButtonClicked.Invoke(*this);
    OnClick();
    onClick();
    Clicked.Invoke();
}

void Button::Affect(CanvasState& state) const {
    state.isGrey |= greysOut && !interactable;
    if (sinks && isSunk) {
        // Only the picture sinks. The object stays as it is, for tweens to move and for the pointer to hit.
        const Vec2 shift = GetRectTransform().Bounds().Center() * (1.0f - SunkScale) - Vec2(0.0f, SunkDepth);
        state.toScreen = state.toScreen * Affine2::From(shift, 0.0f, Vec2(SunkScale));
    }
}

void Toggle::SetOn(bool value) {
    isOn = value;
    if (mark) {
        mark->SetActive(isOn);
    }
}

void Toggle::OnClick() {
    SetOn(!isOn);
    ValueChanged.Invoke(isOn);
}

}  // namespace Engine
