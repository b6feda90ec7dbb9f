#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/EventInstance.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Application;
class FrameLoop;
class Resources;
class SoundBank;
struct SoundEvent;

/// Plays audio events by their "event:/" path, through the mixer groups "Music" and "Sfx". Sound ignores the time
/// scale.
class Audio {
public:
    Audio(Resources& resources, FrameLoop& loop, Application& application);
    ~Audio();

    /// These three throw when no event has that path.
    EventInstance CreateInstance(std::string_view path);
    EventInstance PlayOneShot(std::string_view path);
    const AudioClip& ClipOf(std::string_view path);

    void PauseAllEvents(bool value);
    AudioMixer& Mixer() { return mixer; }

    /// The paths of the events that are playing and not fading out, oldest first.
    std::vector<std::string> PlayingEvents() const;

private:
    friend EventInstance;

    void Start(PlayingEvent& instance);
    void Update(float deltaTime);

    std::unique_ptr<SoundBank> bank;
    AudioMixer mixer;
    std::vector<std::shared_ptr<PlayingEvent>> instances;
    std::map<const SoundEvent*, std::size_t> timesStarted;
    bool paused = false;
    Subscriptions hooks;
};

}  // namespace Engine
