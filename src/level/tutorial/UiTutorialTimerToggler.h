#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class WindowsContainer;
}

namespace Quarn::Pellando {

class Timer;

/// Holds the level's time still while a tutorial points at a button.
class UiTutorialTimerToggler {
public:
    UiTutorialTimerToggler();

private:
    void PauseUnderTutorial();

    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Injected<Timer> timer;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
