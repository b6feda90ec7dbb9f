#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundBank.h"

#include <string_view>
#include <vector>

namespace Engine {

/// The state behind an EventInstance: the voices of the event's clip and of its layers, and their fades.
class PlayingEvent {
public:
    PlayingEvent(const SoundEvent& event, AudioMixer& mixer);
    PlayingEvent(const PlayingEvent&) = delete;
    PlayingEvent& operator=(const PlayingEvent&) = delete;
    ~PlayingEvent() { Cut(); }

    void Start(float pitch);
    void FadeOut(float seconds);
    void Cut();
    void SetParameter(std::string_view name, float value);
    void SetPaused(bool paused);
    void Update(float deltaTime);

    const SoundEvent& Event() const { return event; }
    bool IsPlaying() const { return mixer.IsPlaying(base.voice); }
    bool IsFadingOut() const { return base.target == 0; }
    /// Seconds since it started.
    float Age() const { return age; }

    bool released = false;

private:
    /// A voice whose level moves evenly towards a target.
    struct Fader {
        VoiceId voice = VoiceId::None;
        float level = 0;
        float target = 0;
        float seconds = 0;  // for the whole way between silence and full level

        void Advance(float deltaTime);
    };

    struct Layer : Fader {
        float heardFor = 0;
    };

    const SoundEvent& event;
    AudioMixer& mixer;
    Fader base;
    std::vector<Layer> layers;
    float age = 0;
};

}  // namespace Engine
