#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Base of what is seen on a canvas. An object's graphics are drawn in the order of its components, then its children.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetGrey(bool value) { grey = value; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    bool CatchesPointer() const override { return raycastTarget; }

protected:
    Paint GetPaint() const { return {color, additive, grey}; }
    /// The part of the rectangle to draw in.
    Box Area() const { return GetRectTransform().Bounds().Shrunk(margin); }
    Vec2 MarginSize() const { return {margin.x + margin.z, margin.y + margin.w}; }

private:
    Color color;
    bool additive = false;
    bool grey = false;
    bool raycastTarget = false;
    Insets margin{0.0f};

    ENGINE_FIELDS(Graphic, (CanvasElement), color, additive, grey, raycastTarget, margin);
};

}  // namespace Engine
