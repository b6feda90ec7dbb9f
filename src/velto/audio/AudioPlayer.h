#pragma once

#include "engine/inject/Injected.h"
#include "velto/audio/AudioInterfaces.h"

namespace Engine {
class Audio;
}  // namespace Engine

namespace Velto::Audio {

/// Plays a clip of the database on a pooled source, through its channel's mixer group.
class AudioPlayer : public IAudioPlayer {
public:
    void Play(std::string_view id, SoundChannel channel) override;
    /// The player does not track what it started, so a clip always plays to its end.
    bool Stop(std::string_view, SoundChannel) override { return false; }

private:
    Engine::Injected<Engine::Audio> audio;
    Engine::Injected<ISoundsDb> soundsDb;
    Engine::Injected<IAudioSourceProvider> sources;
    Engine::Injected<IAudioMixerGroupProvider> mixerGroups;
};

}  // namespace Velto::Audio
