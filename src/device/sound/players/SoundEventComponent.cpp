/*
 * Turns the component's path into sound: a one-shot asks a setting at each call, and a loop
 * replaces the one before it.
 */
#include "device/sound/players/SoundEventComponent.h"

#include "engine/audio/Audio.h"
#include "profile/local/GameSettingsLocalData.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(SoundEventComponent);

void SoundEventComponent::Play() {
    if (settings->IsOn(GameSettingType::AudioSfx)) {
        audio->PlayOneShot(soundPath);
    }
}

void SoundEventComponent::PlayLoop() {
    StopLoop();
    loop = audio->CreateInstance(soundPath);
    loop.Start();
}

}  // namespace Quarn::Pellando
