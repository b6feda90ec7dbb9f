#pragma once

#include "engine/core/Describe.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

/// One instrument's line in a sound.
struct SoundTrack {
    std::string instrument;
    std::vector<std::string> notes;  // lines of one phrase; see ParsePhrase
    std::vector<float> at;           // steps at which the phrase begins; without any it fills a loop, or plays once
    float stretch = 1;               // steps per token
    float level = 1;
    float pan = 0;  // -1 left to 1 right

    ENGINE_FIELDS(SoundTrack, (), instrument, notes, at, stretch, level, pan);
};

/// Tracks that are baked into one clip.
struct SoundScore {
    std::map<std::string, SoundTrack> tracks;
    int loop = 0;     // length in steps; 0 plays once
    float peak = -6;  // dBFS of the loudest sample

    ENGINE_FIELDS(SoundScore, (), tracks, loop, peak);
};

/// A clip that runs beside its event and is heard while a parameter is at least `from`.
struct SoundLayer : SoundScore {
    std::string parameter;
    float from = 1;
    float hold = 0;  // seconds after which the layer fades by itself; 0 keeps it

    ENGINE_FIELDS(SoundLayer, (SoundScore), parameter, from, hold);
};

/// An audio event: what the synthesiser bakes, and how the game plays the result.
struct SoundRecipe : SoundScore {
    float step = 0.1f;  // seconds
    int shift = 0;      // moves every note along the C major scale, so a shifted sound stays in key
    float reverb = 0;   // share of the hall, 0 to 1
    std::vector<SoundLayer> layers;

    std::string group = "Sfx";
    float fadeIn = 0;            // seconds
    float fadeOut = 0.15f;       // seconds
    int voices = 4;              // instances heard at once; the oldest gives way
    float spacing = 0.03f;       // seconds within which a second start of a one-shot is dropped
    std::vector<float> pitches;  // semitones, taken in turn, so a sound that repeats does not tire

    ENGINE_FIELDS(SoundRecipe, (SoundScore), step, shift, reverb, layers, group, fadeIn, fadeOut, voices, spacing,
                  pitches);
};

/// The event "event:/ui/click" is the key "click" of the asset "Sounds/Events/ui".
inline constexpr std::string_view SoundEventsFolder = "Sounds/Events";

using SoundRecipes = std::map<std::string, SoundRecipe>;

/// The name of the clip baked from one of an event's layers.
inline std::string LayerClipName(const std::string& eventName, std::size_t layer) {
    return eventName + ".layer" + std::to_string(layer + 1);
}

}  // namespace Engine
