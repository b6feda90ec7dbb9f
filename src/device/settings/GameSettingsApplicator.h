#pragma once

#include "device/settings/ISettingsApplicator.h"
#include "engine/inject/Injected.h"
#include "velto/audio/AudioInterfaces.h"

namespace Engine {
class IHaptics;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

class NotificationsLocalData;

/// Switches the mixer's channels, the haptics and the notifications, and announces each setting it applies.
class GameSettingsApplicator : public ISettingsApplicator {
public:
    void ApplySetting(GameSettingType type, bool value) override;
    void ApplyMultipleSettings(const std::map<GameSettingType, bool>& settings) override;

private:
    void SwitchChannel(Velto::Audio::SoundChannel channel, std::string_view parameter, bool on);

    Engine::Injected<Velto::Audio::IAudioMixerGroupProvider> mixerGroups;
    Engine::Injected<Engine::IHaptics> haptics;
    Engine::Injected<NotificationsLocalData> notifications;
    Engine::Injected<Engine::SignalBus> signalBus;
};

}  // namespace Quarn::Pellando
