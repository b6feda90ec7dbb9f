/*
 * Turns an on/off setting into a call on the mixer, the haptics or the notification data, then
 * fires a signal with the same type and value. Applying a map does this entry by entry in key
 * order. Nothing is compared with an earlier value, so a repeated value repeats both the call and
 * the signal.
 */
#include "device/settings/GameSettingsApplicator.h"

#include "engine/audio/AudioMixer.h"
#include "engine/inject/SignalBus.h"
#include "engine/services/IHaptics.h"
#include "foundation/signals/SettingsSignals.h"
#include "profile/local/NotificationsLocalData.h"

namespace Quarn::Pellando {

using Velto::Audio::SoundChannel;

void GameSettingsApplicator::ApplySetting(GameSettingType type, bool value) {
    switch (type) {
        case GameSettingType::AudioSfx: SwitchChannel(SoundChannel::Sfx, "Sfx_Volume", value); break;
        case GameSettingType::AudioMusic: SwitchChannel(SoundChannel::Music, "Music_Volume", value); break;
        case GameSettingType::Vibrations: haptics->SetActive(value); break;
        case GameSettingType::PushNotification: notifications->SetAllowStatus(value); break;
        // Returns rather than breaks, so that a type without a case here is not announced as
        // applied.
        default: return;
    }
    signalBus->Fire(UserPreferenceSignal{type, value});
}

void GameSettingsApplicator::ApplyMultipleSettings(const std::map<GameSettingType, bool>& settings) {
    for (const auto& [type, value] : settings) {
        ApplySetting(type, value);
    }
}

void GameSettingsApplicator::SwitchChannel(SoundChannel channel, std::string_view parameter, bool on) {
    // A channel without a group is skipped, and the signal still goes out.
    if (const Engine::AudioMixerGroup* group = mixerGroups->TryGet(channel)) {
        group->mixer.SetFloat(parameter, on ? 0 : Engine::AudioMixer::SilentDecibels);
    }
}

}  // namespace Quarn::Pellando
