#pragma once

#include "engine/canvas/input/PointerHandler.h"

namespace Engine {

/// Moves a child that is taller (or wider) than its own rectangle by drag and wheel. The content coasts after a flick
/// and springs back from beyond its ends. A `RectMask` beside it hides what sticks out.
class ScrollView : public DragHandler {
public:
    RectTransform& Content() const { return *content; }

    /// How far the content's top (or left) edge has gone past that of the view.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, or as near as the content's ends allow.
    void ScrollTo(float offset);
    /// Jumps so that a rectangle somewhere in the content is in the middle of the view.
    void CenterOn(const RectTransform& target);

private:
    void LateUpdate() override;
    void OnDisable() override;
    void OnGrab() override;
    void OnBeginDrag(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnEndDrag() override { grip.reset(); }
    void OnWheel(float notches) override;

    /// The part of a vector in the view's space by which it raises the offset.
    float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }
    float PointerAlong(Vec2 screenPoint) const;
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }
    void SetOffset(float offset);

    Handle<RectTransform> content;
    bool horizontal = false;

    std::optional<float> grip;  // during a drag: the offset less the pointer's place
    float velocity = 0.0f;
    bool isElastic = false;  // from a drag until the content has come to rest

    ENGINE_FIELDS(ScrollView, (DragHandler), content, horizontal);
};

}  // namespace Engine
