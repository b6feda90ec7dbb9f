/*
 * Places a rectangle by anchors that are fractions of its parent's bounds. Two relations hold
 * throughout: the size is the anchors' span plus the size delta, and the local position is the
 * anchor point plus the anchored offset. FollowAnchors restores them after a change and goes on to
 * the children when the bounds differ. Separately, layout requests mark the rectangles up to the
 * top, and LayOut goes down the marked branches, running their controllers until nothing is marked
 * or the rounds run out.
 */
#include "engine/canvas/RectTransform.h"

namespace Engine {

ENGINE_COMPONENT(RectTransform);

namespace {

/// A fitted size can resize stretched children, which then want arranging again; real layouts settle in two rounds.
constexpr int MaxLayoutRounds = 4;

Box ReadAnchors(const JsonReader& in) {
    static const std::map<std::string_view, Box> stretched{
        {"Stretch", {{0, 0}, {1, 1}}},     {"StretchX", {{0, 0.5f}, {1, 0.5f}}}, {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
        {"StretchTop", {{0, 1}, {1, 1}}},  {"StretchBottom", {{0, 0}, {1, 0}}},  {"StretchLeft", {{0, 0}, {0, 1}}},
        {"StretchRight", {{1, 0}, {1, 1}}}};
    if (!in.IsString()) {
        const auto corners = ReadJson<Vec4>(in);
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    if (const auto found = stretched.find(in.AsString()); found != stretched.end()) {
        return found->second;
    }
    // An alignment puts both corners on one point, so nothing stretches: TopLeft gives (0, 1)
    // twice.
    const Vec2 point = ToFraction(ReadJson<Alignment>(in));
    return {point, point};
}

/// Calls `visit` for the nearest rectangles under an object, passing through objects that have none.
template <class Visitor>
void ForEachRectUnder(const Object& object, Visitor visit) {
    for (const auto& child : object.Children()) {
        if (RectTransform* rect = child->GetComponent<RectTransform>()) {
            visit(*rect);
        } else {
            ForEachRectUnder(*child, visit);
        }
    }
}

}  // namespace

RectTransform& RectTransform::Of(Object& object) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    return rect != nullptr ? *rect : object.AddComponent<RectTransform>();
}

void RectTransform::ReadJson(const JsonReader& in) {
    // The three named fields are read by hand below, in an order that matters: margins depend on
    // which axes the anchors stretch, and add to the size delta.
    ReadFields(in, *this, {"anchor", "size", "margin"});
    if (const auto anchor = in.Find("anchor")) {
        anchors = ReadAnchors(*anchor);
    }
    if (const auto given = in.Find("size")) {
        Engine::ReadJson(*given, sizeDelta);
    }
    if (const auto margin = in.Find("margin")) {
        // Only a stretched axis has edges to keep away from.
        const Box inset = Box{}.Shrunk(Engine::ReadJson<Insets>(*margin));
        // Margins of 10 left and 30 right make an inset from 10 to -30: the size delta changes by
        // -40, and with a pivot of 0.5 the position moves by -10. On an axis whose anchors
        // coincide the factor is 0.
        const Vec2 isStretched = glm::notEqual(anchors.min, anchors.max);
        sizeDelta += inset.Size() * isStretched;
        SetAnchoredPosition(AnchoredPosition() + inset.PointAt(pivot) * isStretched);
    }
    FollowAnchors();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    FollowAnchors();
}

Vec2 RectTransform::AnchoredPosition() const {
    // The offset is not stored but derived, so moving the object directly changes it too.
    return Vec2(GetObject().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    GetObject().SetLocalPosition({anchorPoint + value, GetObject().LocalPosition().z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchors = {min, max};
    FollowAnchors();
}

void RectTransform::Span(Vec2 min, Vec2 max) {
    GetObject().SetLocalScale(Vec3(1.0f));
    SetAnchoredPosition(Vec2(0.0f));
    sizeDelta = Vec2(0.0f);
    // Comes last because it recomputes everything from the cleared offset and size delta, leaving
    // the rectangle exactly on the span.
    SetAnchors(min, max);
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    FollowAnchors();
}

RectTransform* RectTransform::Parent() const {
    const Object* parent = GetObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Affine2 RectTransform::ToScreen() const {
    Affine2 placement;
    for (const Object* object = &GetObject(); object != nullptr; object = object->Parent()) {
        // Each ancestor is applied from the left, outside what has been gathered so far, whether
        // or not it has a rectangle.
        placement = LocalPlacement(*object) * placement;
    }
    return placement;
}

void RectTransform::InvalidateLayout() {
    for (const Object* object = &GetObject(); object != nullptr; object = object->Parent()) {
        if (RectTransform* rect = object->GetComponent<RectTransform>()) {
            // Every rectangle on the way up is marked, as ArrangeBranch does not descend through
            // an unmarked one.
            rect->needsLayout = true;
        }
    }
}

void RectTransform::LayOut() {
    for (int round = 0; needsLayout && round < MaxLayoutRounds; ++round) {
        ArrangeBranch();
    }
}

void RectTransform::ArrangeBranch() {
    // Cleared before the work, so that a resize made while arranging can set it again and bring on
    // another round.
    needsLayout = false;
    // Children go first, so that this object's controllers measure sizes already arranged.
    // Inactive ones keep their mark.
    ForEachRectUnder(GetObject(), [](RectTransform& child) {
        if (child.needsLayout && child.GetObject().IsActiveSelf()) {
            child.ArrangeBranch();
        }
    });
    for (const auto& component : GetObject().Components()) {
        if (auto* controller = dynamic_cast<ILayoutController*>(component.get());
            controller && component->IsEnabled()) {
            controller->Arrange();
        }
    }
}

void RectTransform::OnAssembled() {
    lastParent = Parent();
    FollowAnchors();
}

void RectTransform::OnEnable() {
    InvalidateLayout();
}

void RectTransform::OnDisable() {
    InvalidateLayout();
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    if (keptWorldPose) {
        // The object stays where it is, so the offset and size delta are what must change. Moving
        // the anchor point first makes FollowAnchors read the offset against the new parent. A
        // rectangle 100 wide under a span of 300 gets a delta of -200 and stays 100 wide.
        anchorPoint = ParentBounds().Part(anchors).PointAt(pivot);
        sizeDelta = size - ParentBounds().Part(anchors).Size();
    }
    FollowAnchors();
    InvalidateLayout();
    // The invalidation above reaches only the new ancestors; the parent left behind has lost a
    // child and must be arranged too.
    if (const auto left = std::exchange(lastParent, Parent())) {
        left->InvalidateLayout();
    }
}

Box RectTransform::ParentBounds() const {
    const RectTransform* parent = Parent();
    // Without a parent rectangle the span is zero, so the size delta is the whole size, as
    // CoverScreen relies on for a root canvas.
    return parent != nullptr ? parent->Bounds() : Box{};
}

void RectTransform::FollowAnchors() {
    const Box span = ParentBounds().Part(anchors);
    // Read before the anchor point changes, since it is measured from that point.
    const Vec2 offset = AnchoredPosition();
    anchorPoint = span.PointAt(pivot);
    SetAnchoredPosition(offset);
    size = span.Size() + sizeDelta;

    // Unchanged bounds end the walk here. Otherwise the children are settled before Resized is
    // raised, so listeners find the branch up to date.
    if (std::exchange(settledBounds, Bounds()) != Bounds()) {
        ForEachRectUnder(GetObject(), [](RectTransform& child) { child.FollowAnchors(); });
        InvalidateLayout();
        Resized.Invoke();
    }
}

void JsonMapping<Handle<RectTransform>>::Read(const JsonReader& in, Handle<RectTransform>& handle) {
    Object* object = Detail::FindReferenced(in);
    handle = object != nullptr ? &RectTransform::Of(*object) : nullptr;
}

void FitToContent(RectTransform& rect, Fit fit, Vec2 contentSize) {
    const Vec2 size(fit == Fit::Width || fit == Fit::Both ? contentSize.x : rect.Size().x,
                    fit == Fit::Height || fit == Fit::Both ? contentSize.y : rect.Size().y);
    constexpr float unnoticeable = 0.01f;
    // Ignoring tiny differences keeps rounding from marking the layout again in every round.
    if (glm::distance(size, rect.Size()) > unnoticeable) {
        rect.SetSize(size);
    }
}

Affine2 LocalPlacement(const Object& object) {
    const glm::mat3 axes = glm::mat3_cast(object.LocalRotation());
    // The rotation's first two columns are the turned x and y axes: a quarter turn anticlockwise
    // at scale 2 sends x to (0, 2).
    return {Vec2(axes[0]) * object.LocalScale().x, Vec2(axes[1]) * object.LocalScale().y, object.LocalPosition()};
}

}  // namespace Engine
