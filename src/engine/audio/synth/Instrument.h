#pragma once

#include "engine/core/Describe.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Synth {

/// A sine wave at a multiple of the note's frequency.
struct Partial {
    float ratio = 1;
    float level = 1;
    float decay = 0;  // seconds to fall by 60 dB; 0 holds

    ENGINE_FIELDS(Partial, (), ratio, level, decay);
};

/// A band of noise around a multiple of the note's frequency.
struct NoiseBand : Partial {
    float sharpness = 1;  // the filter's Q: higher is narrower

    ENGINE_FIELDS(NoiseBand, (Partial), sharpness);
};

/// A periodic wobble: of the pitch in semitones, or of the level as a share of it.
struct Wobble {
    float rate = 0;  // Hz
    float depth = 0;

    ENGINE_FIELDS(Wobble, (), rate, depth);
};

/// A note starts this far off its pitch and settles on it.
struct Scoop {
    float semitones = 0;
    float time = 0.02f;  // time constant, seconds

    ENGINE_FIELDS(Scoop, (), semitones, time);
};

/// A timbre: decaying partials and noise under one envelope.
struct Instrument {
    std::vector<Partial> partials;
    std::optional<NoiseBand> noise = {};
    float attack = 0.002f;  // seconds
    float release = 0.1f;   // seconds, from the end of the note
    float slide = 0;        // semitones over the length of the note
    Scoop scoop = {};
    Wobble vibrato = {};
    Wobble tremolo = {};

    ENGINE_FIELDS(Instrument, (), partials, noise, attack, release, slide, scoop, vibrato, tremolo);
};

using Instruments = std::map<std::string, Instrument>;

/// One note as mono samples that begin and end in silence. Equal seeds give equal noise.
std::vector<float> PlayNote(const Instrument& instrument, float frequency, float seconds, unsigned seed);

}  // namespace Engine::Synth
