#pragma once

#include "engine/core/Handle.h"
#include "engine/inject/Injected.h"
#include "velto/audio/AudioInterfaces.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Engine {
class Object;
class Scenes;
}  // namespace Engine

namespace Velto::Audio {

/// The sources of one channel. It grows on demand, and takes back the sources that have fallen silent.
class AudioSourcePool {
public:
    explicit AudioSourcePool(Engine::Handle<Engine::Object> container) : container(std::move(container)) {}

    Engine::AudioSource& Get();

private:
    using Source = Engine::Handle<Engine::AudioSource>;

    void CheckInUse();
    Source Create();
    Engine::AudioSource& MarkInUse(Source source);

    Engine::Handle<Engine::Object> container;
    std::vector<Source> audioSources;  // the free ones
    std::vector<Source> inUseAudioSources;
    std::optional<std::uint64_t> lastCheckFrame;
    int count = 0;
};

/// Keeps a pool for each channel under an object that outlives the scenes.
class AudioSourceProvider : public IAudioSourceProvider {
public:
    AudioSourceProvider();

    Engine::AudioSource* TryGetAudioSource(SoundChannel channel) override;

private:
    Engine::Injected<Engine::Scenes> scenes;
    std::map<SoundChannel, AudioSourcePool> audioSourcePools;
};

}  // namespace Velto::Audio
