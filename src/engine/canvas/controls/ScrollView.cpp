/*
 * Scrolls its content by drag, wheel and momentum. The offset is not stored but measured from
 * where the content stands, and every move ends in `SetOffset`. While `grip` is set the drag alone
 * decides and `LateUpdate` stands back; afterwards the velocity the drag has left carries on
 * there.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/core/Clock.h"

namespace Engine {

ENGINE_COMPONENT(ScrollView);

namespace {

// Rates are per second: what they act on falls to 1/e in 1/rate seconds. Lengths are reference pixels.
constexpr float CoastingDecay = 2.6f;
constexpr float OvershootDecay = 30.0f;
constexpr float SpringRate = 12.0f;
constexpr float VelocitySmoothing = 20.0f;
constexpr float RestSpeed = 10.0f;
constexpr float RestDistance = 0.5f;
constexpr float MaxStretch = 260.0f;
constexpr float WheelNotch = 160.0f;

// The share left after this frame, whatever the frame rate: rate 12 over 1/60 s leaves exp(-0.2),
// about 0.82.
float Remaining(float rate) {
    return std::exp(-rate * UnscaledDeltaTime());
}

}  // namespace

float ScrollView::Offset() const {
    const Vec2 topLeft(0.0f, 1.0f);
    const Vec2 corner = Vec2(content->GetObject().LocalPosition()) + content->Bounds().PointAt(topLeft);
    return (corner - GetRectTransform().Bounds().PointAt(topLeft)).y;
}

float ScrollView::MaxOffset() const {
    return std::max(content->Size().y - GetRectTransform().Size().y, 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    // The ends depend on the content's size, which may still be waiting for a layout.
    GetRectTransform().LayOut();
    velocity = 0.0f;
    SetOffset(offset - Overshoot(offset));
}

void ScrollView::LateUpdate() {
    if (grip) {
        return;
    }
    GetRectTransform().LayOut();
    const float offset = Offset() + velocity * UnscaledDeltaTime();
    const float overshoot = Overshoot(offset);
    velocity *= Remaining(overshoot == 0.0f ? CoastingDecay : OvershootDecay);
    if (std::abs(velocity) < RestSpeed && std::abs(overshoot) < RestDistance) {
        velocity = 0.0f;
        isElastic = false;
    }
    // Only after a drag does the overshoot shrink softly; otherwise, as when the content has
    // become shorter, it is cut off at once.
    SetOffset(offset - overshoot + (isElastic ? overshoot * Remaining(SpringRate) : 0.0f));
}

void ScrollView::OnDisable() {
    grip.reset();
    velocity = 0.0f;
}

void ScrollView::OnGrab() {
    velocity = 0.0f;
}

void ScrollView::OnBeginDrag(Vec2 point) {
    grip = Offset() - PointerAlong(point);
    isElastic = true;
}

void ScrollView::OnDrag(Vec2 point) {
    if (!grip) {
        return;
    }
    const float wanted = *grip + PointerAlong(point);
    const float overshoot = Overshoot(wanted);
    // Beyond an end the content lags behind the pointer: an overshoot of 260 shows as 260 * 260 /
    // 780, about 87, and it stays below `MaxStretch` however far the drag goes.
    const float offset = wanted - overshoot + overshoot * MaxStretch / (std::abs(overshoot) + 2.0f * MaxStretch);
    if (UnscaledDeltaTime() > 0.0f) {
        // Blending with the earlier velocity evens out jerky pointer steps.
        velocity = Lerp((offset - Offset()) / UnscaledDeltaTime(), velocity, Remaining(VelocitySmoothing));
    }
    SetOffset(offset);
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * WheelNotch);
}

float ScrollView::PointerAlong(Vec2 screenPoint) const {
    return GetRectTransform().ToScreen().Unapply(screenPoint).y;
}

void ScrollView::SetOffset(float offset) {
    const float change = offset - Offset();
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0.0f, change));
}

}  // namespace Engine
