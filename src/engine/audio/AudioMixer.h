#pragma once

#include "engine/audio/AudioOutput.h"

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

/// A bus of the mixer. Its volume is the mixer parameter "<name>_Volume".
struct AudioMixerGroup {
    AudioMixer& mixer;
    std::string name;
    float decibels = 0;
};

/// One playing of a clip. The id of a voice that has ended stays harmless.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    const AudioClip& clip;
    const AudioMixerGroup* group = nullptr;  // null plays at full level
    bool loop = false;
    float gain = 1;
    float pitch = 1;
};

/// Keeps every playing clip. Voices run on the frames' time, so they end also where nothing is heard.
class AudioMixer {
public:
    static constexpr float SilentDecibels = -80;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Once, and for the voices that start afterwards. Without an output the mixer only keeps time.
    void Connect(std::unique_ptr<AudioOutput> device) { output = std::move(device); }

    AudioMixerGroup& AddGroup(std::string name);
    AudioMixerGroup* FindGroup(std::string_view name);
    /// False when no group exposes the parameter.
    bool SetFloat(std::string_view parameter, float decibels);

    /// The voice becomes audible in the next Update, together with all others of its frame.
    VoiceId Play(const VoiceSettings& settings);
    void Stop(VoiceId id);
    void SetGain(VoiceId id, float gain);
    void SetPaused(VoiceId id, bool paused);
    bool IsPlaying(VoiceId id) const;

    /// Holds every voice where it is. Takes effect at once, as no frame may follow.
    void SetSuspended(bool value);
    bool IsSuspended() const { return suspended; }

    void Update(float deltaTime);

private:
    struct Voice {
        VoiceId id;
        const AudioMixerGroup* group;
        float gain;
        float secondsLeft;  // infinite for a loop
        AudioOutput::Channel channel;
        bool paused = false;
        bool running = false;  // what the output was last told
    };

    Voice* Find(VoiceId id);
    void CloseChannel(Voice& voice);
    void SendToOutput();

    std::unique_ptr<AudioOutput> output;
    std::list<AudioMixerGroup> groups;
    std::vector<Voice> voices;
    std::uint64_t voicesStarted = 0;
    bool suspended = false;
};

}  // namespace Engine
