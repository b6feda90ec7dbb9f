/*
 * Keeps the list of voices and counts each one down on frame time, with or without an output. Play
 * opens a channel that waits; changes of gain, pause and volume only alter stored state until
 * SendToOutput passes them on, from Update or SetSuspended. A voice leaves the list through Stop,
 * or when its time is up and its channel is closed.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/Wave.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {
namespace {

using Channel = AudioOutput::Channel;

float GainOf(const AudioMixerGroup* group) {
    if (!group) {
        return 1;
    }
    // The lowest setting is exactly 0, not merely a very small gain.
    return group->decibels <= AudioMixer::SilentDecibels ? 0 : Wave::DecibelsToGain(group->decibels);
}

}  // namespace

AudioMixerGroup& AudioMixer::AddGroup(std::string name) {
    // The groups are in a std::list, so the pointers that voices hold stay valid when another
    // group is added.
    groups.push_back({*this, std::move(name)});
    return groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    const auto group = std::ranges::find(groups, name, &AudioMixerGroup::name);
    return group == groups.end() ? nullptr : &*group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    for (AudioMixerGroup& group : groups) {
        if (parameter == group.name + "_Volume") {
            group.decibels = decibels;
            return true;
        }
    }
    return false;
}

VoiceId AudioMixer::Play(const VoiceSettings& settings) {
    // Ids count up from 1, as 0 is VoiceId::None, and are not reused, so an old id finds nothing.
    // A clip of 3 seconds at pitch 1.5 gets 2 seconds.
    voices.push_back({
        .id = VoiceId{++voicesStarted},
        .group = settings.group,
        .gain = settings.gain,
        .secondsLeft = settings.loop ? std::numeric_limits<float>::infinity() : settings.clip.seconds / settings.pitch,
        .channel = output ? output->Open(settings.clip, settings.loop, settings.pitch) : Channel::None,
    });
    return voices.back().id;
}

void AudioMixer::Stop(VoiceId id) {
    if (const auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) {
        CloseChannel(*voice);
        voices.erase(voice);
    }
}

void AudioMixer::SetGain(VoiceId id, float gain) {
    if (Voice* voice = Find(id)) {
        voice->gain = gain;
    }
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    if (Voice* voice = Find(id)) {
        voice->paused = paused;
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    return std::ranges::find(voices, id, &Voice::id) != voices.end();
}

void AudioMixer::SetSuspended(bool value) {
    suspended = value;
    SendToOutput();
}

void AudioMixer::Update(float deltaTime) {
    for (Voice& voice : voices) {
        // Still the state from the last SendToOutput, so a voice added since then loses no time
        // before it is heard.
        if (voice.running) {
            voice.secondsLeft -= deltaTime;
        }
    }
    SendToOutput();
    // Both clocks have to be done: a voice whose time is up stays until its channel has ended, so
    // a card that lags does not lose the tail. A channel that ended first is closed already, and
    // its voice waits for the time.
    std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0 && voice.channel == Channel::None; });
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    return voice == voices.end() ? nullptr : &*voice;
}

void AudioMixer::CloseChannel(Voice& voice) {
    if (voice.channel != Channel::None) {
        output->Close(std::exchange(voice.channel, Channel::None));
    }
}

void AudioMixer::SendToOutput() {
    std::vector<Channel> starting;
    std::vector<Channel> pausing;
    for (Voice& voice : voices) {
        // Only a change of state is sent on. Starting a channel that is already playing would take
        // it back to its beginning.
        const bool wasRunning = std::exchange(voice.running, !suspended && !voice.paused);
        // The card's clock drifts against the frames'. Resuming a channel that has run out would play it again.
        if (voice.channel != Channel::None && output->HasEnded(voice.channel)) {
            CloseChannel(voice);
        }
        if (voice.channel == Channel::None) {
            continue;
        }
        output->SetGain(voice.channel, voice.gain * GainOf(voice.group));
        if (voice.running != wasRunning) {
            (voice.running ? starting : pausing).push_back(voice.channel);
        }
    }
    if (!starting.empty()) {
        output->Start(starting);
    }
    if (!pausing.empty()) {
        output->Pause(pausing);
    }
}

}  // namespace Engine
