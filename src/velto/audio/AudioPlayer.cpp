/*
 * Plays a clip after three lookups: its settings by id, a source for the channel, and the
 * channel's mixer group. Without settings or a source, it logs an error and plays nothing; a null
 * group is passed on as it is.
 */
#include "velto/audio/AudioPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace Velto::Audio {

void AudioPlayer::Play(std::string_view id, SoundChannel channel) {
    const SoundMeta* meta = soundsDb->TryGetSoundMeta(id);
    if (!meta) {
        const ISoundsDb& database = *soundsDb;
        Engine::Log::Error("Couldn't find sound with id {0} in {1}", id, Engine::ShortTypeName(typeid(database)));
        return;
    }
    Engine::AudioSource* source = sources->TryGetAudioSource(channel);
    if (!source) {
        Engine::Log::Error("Couldn't get any available {0} AudioSource", Engine::EnumName(channel));
        return;
    }
    // A pooled source may still carry its last clip's settings, so all are overwritten before it
    // starts.
    source->clip = &audio->ClipOf(meta->audioClip);
    source->loop = meta->loop;
    source->pitch = meta->pitch;
    source->volume = meta->volume;
    source->outputGroup = mixerGroups->TryGet(channel);
    source->Play();
}

}  // namespace Velto::Audio
