/*
 * Passes each call on to the PlayingEvent for as long as Audio keeps it. Locking the weak pointer
 * holds the event for the length of the call, and an expired one turns the call into nothing.
 * Start goes through Audio, which may turn it down.
 */
#include "engine/audio/EventInstance.h"

#include "engine/audio/Audio.h"
#include "engine/audio/PlayingEvent.h"

namespace Engine {

void EventInstance::Start() const {
    if (const auto instance = playing.lock()) {
        audio->Start(*instance);
    }
}

void EventInstance::Stop(StopMode mode) const {
    if (const auto instance = playing.lock()) {
        if (mode == StopMode::Immediate) {
            instance->Cut();
        } else {
            instance->FadeOut(instance->Event().recipe.fadeOut);
        }
    }
}

void EventInstance::Release() const {
    if (const auto instance = playing.lock()) {
        instance->released = true;
    }
}

void EventInstance::StopAndRelease() const {
    // Neither step frees anything: an Update of Audio does, once the fade has run out.
    Stop();
    Release();
}

void EventInstance::SetParameter(std::string_view name, float value) const {
    if (const auto instance = playing.lock()) {
        instance->SetParameter(name, value);
    }
}

bool EventInstance::IsPlaying() const {
    const auto instance = playing.lock();
    return instance && instance->IsPlaying();
}

}  // namespace Engine
