/*
 * Fits a root canvas to the screen in reference units, and gives a nested one's branch its own
 * sorting order.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"

namespace Engine {

ENGINE_COMPONENT(Canvas);

float Canvas::ScaleFor(Vec2 screenSize) {
    // Taking the smaller ratio keeps the whole reference area visible: a 540 by 1920 screen gives
    // min(0.5, 1) = 0.5, and CoverScreen then sizes the rectangle to 1080 by 3840.
    return std::min(screenSize.x / ReferenceSize.x, screenSize.y / ReferenceSize.y);
}

bool Canvas::IsRoot() const {
    const Object* parent = GetObject().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::CoverScreen(Vec2 screenSize) {
    const float scale = ScaleFor(screenSize);
    GetRectTransform().SetSizeDelta(screenSize / scale);
    GetObject().SetLocalPosition({screenSize / 2.0f, 0.0f});
    GetObject().SetLocalScale(Vec3(scale));
}

void Canvas::Awake() {
    canvases->Add(*this);
}

void Canvas::Affect(CanvasState& state) const {
    if (overrideSorting) {
        state.sortingOrder = sortingOrder;
    }
}

}  // namespace Engine
