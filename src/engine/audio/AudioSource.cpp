#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    if (clip) {
        voice = Audio::Current().Mixer().Play({*clip, outputGroup, loop, volume, pitch});
    }
}

void AudioSource::Stop() {
    Audio::Current().Mixer().Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return Audio::Current().Mixer().IsPlaying(voice);
}

}  // namespace Engine
