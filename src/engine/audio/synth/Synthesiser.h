#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/synth/Instrument.h"

#include <cstdint>
#include <vector>

namespace Engine::Synth {

/// Interleaved stereo samples of one score of a recipe: the recipe itself, or one of its layers.
/// What rings on past the end of a loop is added to its beginning, so a loop has no seam.
/// Throws on an unknown instrument, a bad note, a phrase that does not fit its loop and a silent score.
std::vector<std::int16_t> Synthesise(const SoundScore& score, const SoundRecipe& recipe,
                                     const Instruments& instruments);

}  // namespace Engine::Synth
