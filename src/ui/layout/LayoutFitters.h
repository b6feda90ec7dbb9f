#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {
class Screen;
}  // namespace Engine

namespace Quarn::Pellando {

/// Spreads the children of the row on its object from edge to edge.
class SpacingFitter : public Engine::Component, public Engine::ILayoutController {
    void OnEnable() override { Arrange(); }
    void Arrange() override;

    ENGINE_FIELDS(SpacingFitter, (Engine::Component));
};

/// Scales its rectangle, keeping its shape, so that it covers its parent.
class AspectRatioEnvelopeScaleFitter : public Engine::Component {
    void Start() override;
    void Cover();

    ENGINE_FIELDS(AspectRatioEnvelopeScaleFitter, (Engine::Component));
};

/// The screen shapes that layouts are tried on.
ENGINE_DEFINE_ENUM(ResolutionType, R1242x2208, R1242x2688, R2048x2732);

/// Marks a rectangle whose layout depends on the shape of the screen.
/// No template places it: the fitters beside it do the game's layout.
class LayoutChanger : public Engine::Component {
    ENGINE_FIELDS(LayoutChanger, (Engine::Component));
};

/// Shifts a rectangle, and keeps one away from the screen's edges along the axes of that shift.
class SetOffset : public Engine::Component {
public:
    void ApplyOffset();
    void ClampPosition(Engine::RectTransform& rect) const;

    /// The shift that brings a span inside the borders. For a span that is too long, the two corrections are added.
    static float GetClampRangeOffset(float minValue, float maxValue, float minBorder, float maxBorder);

private:
    Engine::Injected<Engine::Screen> screen;
    Engine::Vec2 offset{0};
    Engine::Vec2 minBorderOffset{0};                      // screen pixels
    Engine::Handle<Engine::RectTransform> rectTransform;  // by default its own
    // Unread: the offset is in screen pixels whatever the resolution. A template may still say which it was made for.
    ResolutionType resolutionType = ResolutionType::R1242x2208;
    Engine::Vec2 screenResolution{0};

    ENGINE_FIELDS(SetOffset, (Engine::Component), offset, minBorderOffset, rectTransform, resolutionType,
                  screenResolution, ApplyOffset);
};

}  // namespace Quarn::Pellando
