/*
 * Lends out audio sources from one pool per channel. A request first takes back the sources that
 * have stopped, then reuses a free one, or creates one if none is left. Borrowers return nothing
 * themselves: silence is what frees a source.
 */
#include "velto/audio/AudioSourceProvider.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "velto/audio/EnumUtility.h"

#include <fmt/format.h>

namespace Velto::Audio {

Engine::AudioSource& AudioSourcePool::Get() {
    // Checked on the first request of a frame only. A borrower must start its source before a
    // later frame's request, or it counts as silent and may be lent twice.
    if (const std::uint64_t frame = Engine::Clock::Current().Frame(); frame != lastCheckFrame) {
        lastCheckFrame = frame;
        CheckInUse();
    }
    if (audioSources.empty()) {
        return MarkInUse(Create());
    }
    Source source = std::move(audioSources.back());
    audioSources.pop_back();
    return MarkInUse(std::move(source));
}

void AudioSourcePool::CheckInUse() {
    std::erase_if(inUseAudioSources, [this](const Source& source) {
        if (source->IsPlaying()) {
            return false;
        }
        audioSources.push_back(source);
        return true;
    });
}

AudioSourcePool::Source AudioSourcePool::Create() {
    // Each pool counts for itself under the shared container, so two channels can both have an
    // "AudioSource1".
    return container->CreateChild(fmt::format("AudioSource{0}", ++count)).AddComponent<Engine::AudioSource>();
}

Engine::AudioSource& AudioSourcePool::MarkInUse(Source source) {
    return *inUseAudioSources.emplace_back(std::move(source));
}

AudioSourceProvider::AudioSourceProvider() {
    Engine::Object& container = scenes->Project().Root().CreateChild("[Audio] AudioSource.Container");
    EnumUtility::ForEach<SoundChannel>([&](SoundChannel channel) { audioSourcePools.emplace(channel, container); });
}

Engine::AudioSource* AudioSourceProvider::TryGetAudioSource(SoundChannel channel) {
    const auto pool = audioSourcePools.find(channel);
    return pool == audioSourcePools.end() ? nullptr : &pool->second.Get();
}

}  // namespace Velto::Audio
