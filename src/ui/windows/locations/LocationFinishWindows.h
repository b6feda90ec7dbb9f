#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class Input;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

/// Lies over a finished location until the player touches the screen, and then leads to the next.
class NextLocationWindow : public Velto::GUI::WindowBase {
public:
    void Continue();

private:
    void Update() override;

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::Input> input;
    bool isTriggered = false;

    ENGINE_FIELDS(NextLocationWindow, (Velto::GUI::WindowBase), Continue);
};

/// Says that the last location is built.
class ContentFinishWindow : public Velto::GUI::WindowBase {
public:
    void Close() override;

private:
    Engine::Injected<Engine::SignalBus> signalBus;

    ENGINE_FIELDS(ContentFinishWindow, (Velto::GUI::WindowBase));
};

}  // namespace Quarn::Pellando
