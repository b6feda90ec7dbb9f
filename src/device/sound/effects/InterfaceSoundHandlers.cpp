#include "device/sound/effects/InterfaceSoundHandlers.h"

#include "device/audio/AudioInterfaces.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/input/EventSystem.h"
#include "ui/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

void WindowsSoundEventsHandler::Initialize() {
    subscriptions += windowsContainer->OnWindowAdd.Subscribe([this] { player->Play(SoundEventType::ui_window_open); });
    subscriptions +=
        windowsContainer->OnWindowRemove.Subscribe([this] { player->Play(SoundEventType::ui_window_close); });
}

void ButtonClickSound::Initialize() {
    clicks = eventSystem->ButtonClicked.Subscribe([this](const Engine::Button& button) {
        if (!button.IsSilent()) {
            audioPlayer->Play("ui_click", Velto::Audio::SoundChannel::Sfx);
        }
    });
}

}  // namespace Quarn::Pellando
