#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

class Audio;

/// Plays one plain clip at a time. The settings count from the next `Play`.
class AudioSource : public Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const;

    const AudioClip* clip = nullptr;
    const AudioMixerGroup* outputGroup = nullptr;
    bool loop = false;
    float pitch = 1;
    float volume = 1;

private:
    void OnDisable() override { Stop(); }

    Injected<Audio> audio;
    VoiceId voice = VoiceId::None;
};

}  // namespace Engine
