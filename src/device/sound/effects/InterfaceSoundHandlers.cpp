/*
 * Ties interface sounds to the window container and to button clicks. Window sounds are played by
 * kind on the handler's own player, and their subscriptions join the set that the base clears. The
 * click goes by name to the general audio player, and its subscription is held in a field.
 */
#include "device/sound/effects/InterfaceSoundHandlers.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/input/EventSystem.h"
#include "velto/audio/AudioInterfaces.h"
#include "velto/gui/windows/WindowBase.h"
#include "velto/gui/windows/WindowType.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

class MainMenuWindow;

void WindowsSoundEventsHandler::Initialize() {
    using Velto::GUI::WindowBase;
    // The main menu gets two sounds, the general one and its own. Both subscriptions copy this
    // lambda, since the local is gone by the time a window opens.
    const auto play = [this](const WindowBase& window, SoundEventType forAny, SoundEventType forMainMenu) {
        player->Play(forAny);
        if (Velto::GUI::IsA(window, Velto::GUI::WindowType<MainMenuWindow>)) {
            player->Play(forMainMenu);
        }
    };
    subscriptions += windowsContainer->OnWindowAdd.Subscribe([play](Velto::GUI::WindowLayer, WindowBase& window) {
        play(window, SoundEventType::ui_window_open, SoundEventType::ui_menus_open);
    });
    subscriptions += windowsContainer->OnWindowRemove.Subscribe(
        [play](WindowBase& window) { play(window, SoundEventType::ui_window_close, SoundEventType::ui_menus_close); });
}

void ButtonClickSound::Initialize() {
    clicks = eventSystem->ButtonClicked.Subscribe([this](const Engine::Button& button) {
        // Asked at each click, so a change to the button after start-up counts.
        if (!button.IsSilent()) {
            audioPlayer->Play("ui_click", Velto::Audio::SoundChannel::Sfx);
        }
    });
}

}  // namespace Quarn::Pellando
