/*
 * Fits rectangles to the room they have: a row's spacing from its free width, a scale from the
 * parent's size, a position from a fixed shift or the screen's borders. The envelope fitter
 * recomputes when its own or its parent's rectangle is resized, while SetOffset acts only when
 * called.
 */
#include "ui/layout/LayoutFitters.h"

#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/host/Screen.h"

namespace Quarn::Pellando {

using Engine::RectTransform;

ENGINE_COMPONENT(SpacingFitter);
ENGINE_COMPONENT(AspectRatioEnvelopeScaleFitter);
ENGINE_COMPONENT(LayoutChanger);
ENGINE_COMPONENT(SetOffset);

void SpacingFitter::Arrange() {
    const auto children = GetObject().Children();
    if (children.empty()) {
        return;
    }
    float freeWidth = RequireComponent<RectTransform>().Size().x;
    for (const auto& child : children) {
        freeWidth -= RectTransform::Of(*child).Size().x;
    }
    const auto gaps = static_cast<float>(children.size() - 1);
    // A row 300 wide with three children of 80 has 60 free, so each of its two gaps gets 30. A
    // lone child has no gap, and the test avoids a division by zero.
    RequireComponent<Engine::HorizontalLayoutGroup>().SetSpacing(gaps > 0 ? freeWidth / gaps : 0);
}

void AspectRatioEnvelopeScaleFitter::Start() {
    Keep(RequireComponent<RectTransform>().Resized.Subscribe([this] { Cover(); }));
    Keep(RectTransform::Of(*GetObject().Parent()).Resized.Subscribe([this] { Cover(); }));
    Cover();
}

void AspectRatioEnvelopeScaleFitter::Cover() {
    const Engine::Box own = RequireComponent<RectTransform>().Bounds();
    if (!own.IsEmpty()) {
        const Engine::Vec2 ratio = RectTransform::Of(*GetObject().Parent()).Size() / own.Size();
        // The larger ratio covers both axes: 100 by 100 in a parent of 200 by 300 gives 2 and 3,
        // so the scale is 3.
        GetObject().SetLocalScale({Engine::Vec2(std::max(ratio.x, ratio.y)), 1});
    }
}

void SetOffset::ApplyOffset() {
    Engine::Object& object = rectTransform ? rectTransform->GetObject() : GetObject();
    // The shift is added to the current position, so a second call moves the object again.
    object.SetLocalPosition(object.LocalPosition() + Engine::Vec3(offset, 0));
}

void SetOffset::ClampPosition(RectTransform& rect) const {
    const Engine::Box bounds = rect.ScreenBounds();
    const Engine::Vec2 farBorder = Engine::Vec2(screen->Size()) - minBorderOffset;
    Engine::Vec3 position = rect.GetObject().Position();
    for (const int axis : {0, 1}) {
        // An axis without a shift is left alone, even if the rectangle crosses a border there.
        if (offset[axis] != 0) {
            position[axis] +=
                GetClampRangeOffset(bounds.min[axis], bounds.max[axis], minBorderOffset[axis], farBorder[axis]);
        }
    }
    rect.GetObject().SetPosition(position);
}

float SetOffset::GetClampRangeOffset(float minValue, float maxValue, float minBorder, float maxBorder) {
    // A span from -20 to 80 within borders 10 and 500 gives 30 + 0, which moves it to 10 and 110.
    return std::max(0.0f, minBorder - minValue) + std::min(0.0f, maxBorder - maxValue);
}

}  // namespace Quarn::Pellando
