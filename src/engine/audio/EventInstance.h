#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Audio;
class PlayingEvent;

enum class StopMode { AllowFadeOut, Immediate };

/// A handle to one playing of an audio event. Every operation is harmless on an empty handle and on a freed instance.
class EventInstance {
public:
    EventInstance() = default;

    /// Plays from the beginning, also when it is playing already.
    void Start() const;
    void Stop(StopMode mode = StopMode::AllowFadeOut) const;
    /// Lets the instance free itself once it is silent. Until then the handle still works.
    void Release() const;
    /// Stops with a fade and releases: the end of a loop.
    void StopAndRelease() const;
    /// A name that the event does not know changes nothing.
    void SetParameter(std::string_view name, float value) const;
    bool IsPlaying() const;

private:
    friend Audio;

    EventInstance(Audio& audio, std::weak_ptr<PlayingEvent> playing) : audio(&audio), playing(std::move(playing)) {}

    Audio* audio = nullptr;  // owns `playing`, so it is alive whenever that is
    std::weak_ptr<PlayingEvent> playing;
};

}  // namespace Engine
