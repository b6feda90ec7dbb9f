#pragma once

#include "engine/audio/EventInstance.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class Audio;

/// Plays one audio event for as long as its object is active.
/// No template of ours places one; `SoundEventTest2` drives one, to try an event and its parameters by hand.
class EventEmitter : public Component {
public:
    /// Starts the event anew.
    void Play();
    void Stop() { instance.StopAndRelease(); }
    void SetParameter(std::string_view name, float value) { instance.SetParameter(name, value); }

    ENGINE_FIELDS(EventEmitter, (Component), eventPath, Play, Stop);

private:
    void OnDisable() override { Stop(); }

    Injected<Audio> audio;
    std::string eventPath;
    EventInstance instance;
};

}  // namespace Engine
