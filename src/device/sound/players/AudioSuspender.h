#pragma once

#include "engine/audio/Audio.h"

/// Holds all sound where it is while an ad is on the screen.
namespace Quarn::Pellando::AudioSuspender {

inline void Mute(Engine::Audio& audio) {
    audio.PauseAllEvents(true);
    audio.Mixer().SetSuspended(true);
}

inline void UnMute(Engine::Audio& audio) {
    audio.PauseAllEvents(false);
    audio.Mixer().SetSuspended(false);
}

}  // namespace Quarn::Pellando::AudioSuspender
