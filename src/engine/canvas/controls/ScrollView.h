#pragma once

#include "engine/canvas/input/PointerHandler.h"

namespace Engine {

/// Moves a child that is taller than its own rectangle by drag and wheel. The content coasts after a flick
/// and springs back from beyond its ends. A `RectMask` beside it hides what sticks out.
class ScrollView : public DragHandler {
public:
    RectTransform& Content() const { return *content; }

    /// How far the content's top edge has gone past that of the view.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, or as near as the content's ends allow.
    void ScrollTo(float offset);

private:
    void LateUpdate() override;
    void OnDisable() override;
    void OnGrab() override;
    void OnBeginDrag(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnEndDrag() override { grip.reset(); }
    void OnWheel(float notches) override;

    float PointerAlong(Vec2 screenPoint) const;
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }
    void SetOffset(float offset);

    Handle<RectTransform> content;

    std::optional<float> grip;  // during a drag: the offset less the pointer's place
    float velocity = 0.0f;
    bool isElastic = false;  // from a drag until the content has come to rest

    ENGINE_FIELDS(ScrollView, (DragHandler), content);
};

}  // namespace Engine
