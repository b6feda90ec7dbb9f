#pragma once

#include "engine/audio/Audio.h"

/// Holds all sound where it is while an ad is on the screen.
namespace Quarn::Pellando::AudioSuspender {

inline void Mute() {
    Engine::Audio::Current().PauseAllEvents(true);
    Engine::Audio::Current().Mixer().SetSuspended(true);
}

inline void UnMute() {
    Engine::Audio::Current().PauseAllEvents(false);
    Engine::Audio::Current().Mixer().SetSuspended(false);
}

}  // namespace Quarn::Pellando::AudioSuspender
