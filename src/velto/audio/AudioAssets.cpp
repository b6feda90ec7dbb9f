/*
 * Looks up clips by id and mixer groups by channel, with null for an id or channel that has no
 * entry. The returned `SoundMeta` points into the map, which keeps owning it.
 */
#include "velto/audio/AudioAssets.h"

#include "engine/audio/Audio.h"

namespace Velto::Audio {

const SoundMeta* SoundsScriptableDb::TryGetSoundMeta(std::string_view id) const {
    const auto entry = sounds.find(id);
    return entry == sounds.end() ? nullptr : &entry->second;
}

Engine::AudioMixerGroup* AudioMixerGroupProvider::TryGet(SoundChannel channel) const {
    const auto& groups = routing->soundChannelAudioMixerDictionary;
    const auto entry = groups.find(channel);
    if (entry == groups.end()) {
        return nullptr;
    }
    return audio->Mixer().FindGroup(entry->second);
}

}  // namespace Velto::Audio
