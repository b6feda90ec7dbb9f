#pragma once

#include "engine/canvas/Affine2.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Gives an object a rectangle around its own position, and ties both to the rectangle of its parent.
///
/// The object's local position stays the one truth about where it is, so it can be moved like any other object. When
/// the anchors move, because the parent was resized or replaced, the object moves with them at once.
class RectTransform : public Component {
public:
    /// The object's rectangle; one without size is added if it has none.
    static RectTransform& Of(Object& object);

    /// In the object's own space, whose origin is the pivot.
    Box Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { SetSizeDelta(sizeDelta + value - size); }

    /// The size beyond the distance between the anchors: the size itself, when they are one point.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// The pivot's offset from the anchors. A template's `position` is this.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    /// Anchors are fractions of the parent's rectangle, the pivot a fraction of this one, both from the bottom left.
    Vec2 AnchorMin() const { return anchors.min; }
    Vec2 AnchorMax() const { return anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Sets the anchors and lays the rectangle exactly on them, at scale one.
    void Span(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    RectTransform* Parent() const;

    /// The world of a canvas is the screen: pixels from the bottom left.
    Affine2 ToScreen() const;
    Box ScreenBounds() const { return ToScreen().Bounds(Bounds()); }
    bool Contains(Vec2 screenPoint) const { return Bounds().Contains(ToScreen().Unapply(screenPoint)); }

    bool IgnoresLayout() const { return ignoreLayout; }
    /// Has this rectangle and those around it arranged again before the frame is shown.
    void InvalidateLayout();
    /// Arranges now whatever waits for it in and under this rectangle, for code that needs the places at once.
    void LayOut();

    void ReadJson(const JsonReader& in);

    Event<> Resized;

private:
    void OnAssembled() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool keptWorldPose) override;

    Box ParentBounds() const;
    void FollowAnchors();
    void ArrangeBranch();

    Box anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0.0f};
    bool ignoreLayout = false;  // a layout group leaves it where it is

    Vec2 size{0.0f};
    Vec2 anchorPoint{0.0f};  // in the parent's space
    Box settledBounds;       // as the children last saw them
    Handle<RectTransform> lastParent;
    bool needsLayout = true;

    ENGINE_FIELDS(RectTransform, (Component), pivot, ignoreLayout);
};

/// Any object on a canvas can be named as a rectangle, also one whose template leaves the rectangle out.
template <>
struct JsonMapping<Handle<RectTransform>> {
    static void Read(const JsonReader& in, Handle<RectTransform>& handle);
};

/// A component that sizes its own rectangle or places those of its children. Children are arranged before parents.
class ILayoutController {
public:
    virtual void Arrange() = 0;

protected:
    ~ILayoutController() = default;
};

/// Along which axes a rectangle takes the size of its content.
ENGINE_DEFINE_ENUM(Fit, None, Width, Height, Both);

void FitToContent(RectTransform& rect, Fit fit, Vec2 contentSize);

/// An object's place in its parent, seen from the front.
Affine2 LocalPlacement(const Object& object);

}  // namespace Engine
