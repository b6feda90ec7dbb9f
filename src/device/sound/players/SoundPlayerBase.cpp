/*
 * Keeps empty paths, as the sound tables give for a missing row, away from Audio.
 */
#include "device/sound/players/SoundPlayerBase.h"

#include "engine/audio/Audio.h"

namespace Quarn::Pellando {

std::optional<Engine::EventInstance> SoundPlayerBase::Play(std::string_view path) {
    if (path.empty()) {
        return std::nullopt;
    }
    return audio->PlayOneShot(path);
}

void SoundPlayerBase::PlayLoop(std::string_view path) {
    if (!path.empty()) {
        StopLoop();
        loop = audio->CreateInstance(path);
        loop.Start();
    }
}

void SoundPlayerBase::PlayLoop(std::string_view path, std::string_view name, float value) {
    // Checked here as well: SetParameters would otherwise change the loop that is still running.
    if (!path.empty()) {
        PlayLoop(path);
        SetParameters(name, value);
    }
}

}  // namespace Quarn::Pellando
