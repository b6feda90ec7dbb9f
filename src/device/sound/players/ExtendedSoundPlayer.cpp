/*
 * Puts the settings check and the table look-ups in front of the base player. Kinds and locations
 * become paths, and triggers become a parameter name and value. Settings are read only when a
 * sound starts, so ending a loop that already runs is up to the caller.
 */
#include "device/sound/players/ExtendedSoundPlayer.h"

#include "device/sound/players/SoundConfigs.h"
#include "profile/local/GameSettingsLocalData.h"

namespace Quarn::Pellando {

std::optional<Engine::EventInstance> ExtendedSoundPlayer::Play(std::string_view path) {
    return settings->IsOn(GameSettingType::AudioSfx) ? SoundPlayerBase::Play(path) : std::nullopt;
}

std::optional<Engine::EventInstance> ExtendedSoundPlayer::Play(SoundEventType kind) {
    // The path overload makes the settings check.
    return Play(soundTableConfig->GetPath(kind));
}

void ExtendedSoundPlayer::PlayLoop(SoundEventType kind) {
    if (settings->IsOn(GameSettingType::AudioSfx)) {
        PlayLoop(soundTableConfig->GetPath(kind));
    }
}

void ExtendedSoundPlayer::PlayLoop(LocationType location) {
    if (settings->IsOn(GameSettingType::AudioSfx)) {
        PlayLoop(locationTypeSoundConfig->GetPath(location));
    }
}

void ExtendedSoundPlayer::PlayMusic(std::string_view path) {
    if (settings->IsOn(GameSettingType::AudioMusic)) {
        // Playing a loop by path is the base's own method and checks no setting here, so the check
        // has to come first.
        PlayLoop(path);
    }
}

void ExtendedSoundPlayer::SetLocationTrigger(SoundTriggerType trigger) {
    // A trigger without a row changes nothing, and no setting is consulted.
    if (const SoundTriggerObject* row = locationSoundTriggerConfig->GetTriggerObject(trigger)) {
        SetParameters(row->triggerName, row->value);
    }
}

void ExtendedSoundPlayer::SetCommonTrigger(SoundTriggerType trigger) {
    if (const SoundTriggerObject* row = commonSoundTriggerConfig->GetTriggerObject(trigger)) {
        SetParameters(row->triggerName, row->value);
    }
}

}  // namespace Quarn::Pellando
