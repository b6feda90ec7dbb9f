#pragma once

#include "velto/audio/AudioInterfaces.h"

#include <map>

namespace Velto::Audio {

/// The designer's list of clips.
class SoundsScriptableDb : public ISoundsDb {
public:
    const SoundMeta* TryGetSoundMeta(std::string_view id) const override;

    ENGINE_FIELDS(SoundsScriptableDb, (), sounds);

private:
    std::map<std::string, SoundMeta, std::less<>> sounds;
};

/// The designer's routing of channels to the mixer's groups, by name.
class AudioMixerGroupProvider : public IAudioMixerGroupProvider {
public:
    Engine::AudioMixerGroup* TryGet(SoundChannel channel) const override;

    ENGINE_FIELDS(AudioMixerGroupProvider, (), soundChannelAudioMixerDictionary);

private:
    std::map<SoundChannel, std::string> soundChannelAudioMixerDictionary;
};

}  // namespace Velto::Audio
