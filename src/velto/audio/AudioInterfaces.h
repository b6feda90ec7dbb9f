#pragma once

#include "engine/core/Describe.h"

#include <string>

namespace Engine {
class AudioSource;
struct AudioMixerGroup;
}  // namespace Engine

/// Plays plain clips by id on pooled sources. It knows none of the game's types.
namespace Velto::Audio {

ENGINE_DEFINE_ENUM(SoundChannel, Music, Sfx);

/// How one clip is played.
struct SoundMeta {
    std::string audioClip;  // the path of the event that the clip is baked from
    bool loop = false;
    float volume = 0.75f;
    float pitch = 1;

    ENGINE_FIELDS(SoundMeta, (), audioClip, loop, volume, pitch);
};

/// The clips, by id.
class ISoundsDb {
public:
    virtual ~ISoundsDb() = default;
    virtual const SoundMeta* TryGetSoundMeta(std::string_view id) const = 0;
};

/// The mixer group of each channel.
class IAudioMixerGroupProvider {
public:
    virtual ~IAudioMixerGroupProvider() = default;
    virtual Engine::AudioMixerGroup* TryGet(SoundChannel channel) const = 0;
};

/// Lends a source until it has stopped playing.
class IAudioSourceProvider {
public:
    virtual ~IAudioSourceProvider() = default;
    virtual Engine::AudioSource* TryGetAudioSource(SoundChannel channel) = 0;
};

/// Plays a clip by its id.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    virtual void Play(std::string_view id, SoundChannel channel) = 0;
    /// Whether the clip was stopped.
    virtual bool Stop(std::string_view id, SoundChannel channel) = 0;
};

}  // namespace Velto::Audio
