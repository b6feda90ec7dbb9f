#pragma once

#include "device/sound/players/SoundPlayerBase.h"
#include "foundation/sound/SoundEventType.h"
#include "foundation/sound/SoundTriggerType.h"

namespace Quarn::Pellando {

class GameSettingsLocalData;
enum class LocationType;
struct CommonSoundTriggerConfig;
struct LocationSoundTriggerConfig;
struct LocationTypeSoundConfig;
struct SoundTableConfig;

/// The player for the whole game: it knows the sound tables, and starts nothing that the settings switch off.
/// `Engine::Injected<ExtendedSoundPlayer> sounds{"Multiple"};` gives its user a player, and so a loop, of its own.
class ExtendedSoundPlayer : public SoundPlayerBase {
public:
    std::optional<Engine::EventInstance> Play(std::string_view path) override;
    std::optional<Engine::EventInstance> Play(SoundEventType kind);

    using SoundPlayerBase::PlayLoop;
    void PlayLoop(SoundEventType kind);
    void PlayLoop(LocationType location);
    void PlayMusic(std::string_view path);

    void SetLocationTrigger(SoundTriggerType trigger);
    void SetCommonTrigger(SoundTriggerType trigger);

private:
    Engine::Injected<GameSettingsLocalData> settings;
    Engine::Injected<SoundTableConfig> soundTableConfig;
    Engine::Injected<LocationSoundTriggerConfig> locationSoundTriggerConfig;
    Engine::Injected<LocationTypeSoundConfig> locationTypeSoundConfig;
    Engine::Injected<CommonSoundTriggerConfig> commonSoundTriggerConfig;
};

}  // namespace Quarn::Pellando
