/*
 * Plays its clip straight through the mixer, without an event; Play first stops the previous
 * voice, even when clip is null.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    if (clip) {
        voice = audio->Mixer().Play({*clip, outputGroup, loop, volume, pitch});
    }
}

void AudioSource::Stop() {
    audio->Mixer().Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return audio->Mixer().IsPlaying(voice);
}

}  // namespace Engine
