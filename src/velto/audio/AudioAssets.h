#pragma once

#include "engine/inject/Injected.h"
#include "velto/audio/AudioInterfaces.h"

#include <map>

namespace Engine {
class Audio;
}  // namespace Engine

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
struct AudioMixerRouting {
    std::map<SoundChannel, std::string> soundChannelAudioMixerDictionary;

    ENGINE_FIELDS(AudioMixerRouting, (), soundChannelAudioMixerDictionary);
};

/// Finds the group of a channel in the engine's mixer, as the routing names it.
class AudioMixerGroupProvider : public IAudioMixerGroupProvider {
public:
    Engine::AudioMixerGroup* TryGet(SoundChannel channel) const override;

private:
    Engine::Injected<Engine::Audio> audio;
    Engine::Injected<AudioMixerRouting> routing;
};

}  // namespace Velto::Audio
