#pragma once

#include "device/sound/SoundEventsHandler.h"

namespace Engine {
class EventSystem;
}

namespace Velto::Audio {
class IAudioPlayer;
}

namespace Velto::GUI {
class WindowsContainer;
}

namespace Quarn::Pellando {

/// Plays the opening and the closing of every window.
class WindowsSoundEventsHandler : public SoundEventsHandler {
public:
    void Initialize() override;

private:
    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
};

/// Plays the click of every button that is not marked silent.
class ButtonClickSound : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    Engine::Injected<Engine::EventSystem> eventSystem;
    Engine::Injected<Velto::Audio::IAudioPlayer> audioPlayer;
    Engine::Subscription clicks;
};

}  // namespace Quarn::Pellando
