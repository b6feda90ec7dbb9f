#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/input/PointerHandler.h"

namespace Engine {
class Application;
}

namespace Velto::GUI {

/// Opens the link of a text that the player taps.
class HyperlinkOpener : public Engine::PointerHandler {
    void Awake() override;
    void OnPointerClick(Engine::Vec2 point) override;

    Engine::Handle<Engine::Text> targetText;  // by default the text on the same object
    Engine::Injected<Engine::Application> application;

    ENGINE_FIELDS(HyperlinkOpener, (Engine::PointerHandler), targetText);
};

}  // namespace Velto::GUI
