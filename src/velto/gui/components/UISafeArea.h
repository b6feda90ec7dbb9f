#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {
class Screen;
}  // namespace Engine

namespace Velto::GUI {

/// Keeps its rectangle, a child of one that fills the screen, clear of notches and rounded corners.
class UISafeArea : public Engine::Component {
public:
    void Apply(bool isForce);

private:
    void OnAssembled() override { Engine::RectTransform::Of(GetObject()); }
    void OnEnable() override { Apply(false); }

    Engine::Injected<Engine::Screen> screen;
    bool ignoreLeft = false;
    bool ignoreRight = false;
    bool ignoreTop = false;
    bool ignoreBottom = false;
    Engine::Rect currentArea;  // pixels

    ENGINE_FIELDS(UISafeArea, (Engine::Component), ignoreLeft, ignoreRight, ignoreTop, ignoreBottom);
};

}  // namespace Velto::GUI
