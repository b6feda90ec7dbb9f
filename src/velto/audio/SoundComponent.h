#pragma once

#include "engine/inject/Injected.h"
#include "engine/scene/Component.h"
#include "velto/audio/AudioInterfaces.h"

namespace Velto::Audio {

/// Lets a template play a clip, such as the click of a button.
class SoundComponent : public Engine::Component {
public:
    void Play() { audioPlayer->Play(soundId, soundChannel); }

    ENGINE_FIELDS(SoundComponent, (Component), soundId, soundChannel, Play);

private:
    std::string soundId;
    SoundChannel soundChannel = SoundChannel::Sfx;
    Engine::Injected<IAudioPlayer> audioPlayer;
};

}  // namespace Velto::Audio
