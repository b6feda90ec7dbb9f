/*
 * Renders one note by adding up sine partials and filtered noise, then shaping the sum with an
 * envelope. PlayNote first works out one pitch per block of samples; AddPartial and AddNoise
 * follow those pitches and add to the same buffer, and the envelope comes last so that it covers
 * both. Pitch is constant within a block, while the envelope is interpolated across it.
 */
#include "engine/audio/synth/Instrument.h"

#include "engine/audio/Wave.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace Engine::Synth {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SampleTime = 1.0f / Wave::SampleRate;
constexpr float HighestFrequency = 0.4f * Wave::SampleRate;  // anything above would fold back as a false tone
constexpr float Inaudible = 1e-5f;
constexpr std::size_t BlockSize = 32;  // samples between two updates of pitch and envelope

// Spreads a fall of 60 dB evenly over the samples of `decay` seconds, as a factor to multiply by
// at each sample. A decay of 0 gives 1, which holds the level.
float DecayPerSample(float decay) {
    return decay > 0 ? Wave::DecibelsToGain(-60 * SampleTime / decay) : 1;
}

float Swing(const Wobble& wobble, float time) {
    return wobble.depth * std::sin(2 * Pi * wobble.rate * time);
}

// Sums three offsets in semitones. The scoop starts at its full size and has shrunk to about 37%
// after one time constant; the slide reaches its full size at the end of the note and stays there
// during the release.
float Bend(const Instrument& instrument, float time, float seconds) {
    return instrument.scoop.semitones * std::exp(-time / instrument.scoop.time) +
           instrument.slide * std::min(time / seconds, 1.0f) + Swing(instrument.vibrato, time);
}

// Quarter sines, so a long note that fades into the next one keeps the loudness even.
float Envelope(const Instrument& instrument, float time, float seconds) {
    // Attack and release count as at least one sample, so a setting of 0 does not divide by zero.
    const float rise = std::min(time / std::max(instrument.attack, SampleTime), 1.0f);
    // Before the note ends the quotient is negative and the clamp holds this at 1. With a release
    // of 0.1 s, 0.05 s past the end gives 0.5, which the quarter sine turns into about 0.71.
    const float fall = std::clamp(1 - (time - seconds) / std::max(instrument.release, SampleTime), 0.0f, 1.0f);
    // Tremolo only takes level away: with a depth of 0.4 the factor moves between 1 and 0.6.
    const float tremolo = 1 - (instrument.tremolo.depth + Swing(instrument.tremolo, time)) / 2;
    return std::sin(rise * Pi / 2) * std::sin(fall * Pi / 2) * tremolo;
}

// The sine is a point that turns about the origin and shrinks: four multiplications a sample.
void AddPartial(const Partial& partial, std::span<const float> blockPitches, std::span<float> samples) {
    const float decay = DecayPerSample(partial.decay);
    // Starting on the x axis makes the first sample 0, so the partial enters without a click. The
    // distance from the origin is the current level, which is what the loop condition measures.
    float x = partial.level;
    float y = 0;
    for (std::size_t block = 0; block < blockPitches.size() && std::hypot(x, y) > Inaudible; ++block) {
        const float frequency = blockPitches[block] * partial.ratio;
        if (frequency > HighestFrequency) {
            // Skips only this block, since a bend may bring the pitch back under the limit; the
            // point waits where it was.
            continue;
        }
        const float cosine = decay * std::cos(2 * Pi * frequency * SampleTime);
        const float sine = decay * std::sin(2 * Pi * frequency * SampleTime);
        for (float& sample : samples.subspan(block * BlockSize, BlockSize)) {
            sample += y;
            // The new x has to wait in a temporary, because y is computed from the old one.
            const float turned = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turned;
        }
    }
}

/// A state-variable band-pass filter, which stays stable while its frequency moves.
class BandPass {
public:
    // Changes the coefficients but not the two states, so the filter can be retuned in mid-sound
    // without a jump. The sharpness must be above 0.
    void Tune(float frequency, float sharpness) {
        warp = std::tan(Pi * frequency * SampleTime);
        damping = 1 / sharpness;
        feedback = 1 / (1 + warp * (warp + damping));
    }

    float Process(float input) {
        const float band = feedback * (bandState + warp * (input - lowState));
        lowState += 2 * warp * band;
        bandState = 2 * band - bandState;
        // At its centre the filter amplifies by the sharpness; the damping, its reciprocal, brings
        // that back to 1.
        return band * damping;
    }

private:
    float warp = 0;
    float damping = 1;
    float feedback = 1;
    float bandState = 0;
    float lowState = 0;
};

void AddNoise(const NoiseBand& noise, std::span<const float> blockPitches, unsigned seed, std::span<float> samples) {
    std::mt19937 random(seed);
    const float decay = DecayPerSample(noise.decay);
    float level = noise.level;
    BandPass first;
    BandPass second;  // one filter alone lets too much hiss through
    for (std::size_t block = 0; block < blockPitches.size() && level > Inaudible; ++block) {
        // Unlike a partial, noise that lies too high is held at the limit instead of being left
        // out, which also keeps the tangent in Tune finite.
        const float frequency = std::min(blockPitches[block] * noise.ratio, HighestFrequency);
        first.Tune(frequency, noise.sharpness);
        second.Tune(frequency, noise.sharpness);
        // A narrow band holds less of the noise's power; this makes it about as loud as a partial of its level.
        const float makeUp = std::sqrt(noise.sharpness * Wave::SampleRate / (2 * frequency));
        for (float& sample : samples.subspan(block * BlockSize, BlockSize)) {
            const float white = 2 * static_cast<float>(random()) / static_cast<float>(std::mt19937::max()) - 1;
            sample += second.Process(first.Process(white)) * makeUp * level;
            level *= decay;
        }
    }
}

}  // namespace

std::vector<float> PlayNote(const Instrument& instrument, float frequency, float seconds, unsigned seed) {
    constexpr float BlockTime = BlockSize * SampleTime;
    // Rounds up to whole blocks, because the block loops take full subspans. A note of 0.1 s with
    // a release of 0.1 s is 8820 samples, which becomes 276 blocks or 8832 samples.
    const auto blocks = static_cast<std::size_t>(std::ceil((seconds + instrument.release) / BlockTime));

    std::vector<float> pitches(blocks);
    for (std::size_t block = 0; block < blocks; ++block) {
        pitches[block] = frequency * Wave::SemitonesToRatio(Bend(instrument, block * BlockTime, seconds));
    }

    std::vector<float> samples(blocks * BlockSize);
    for (const Partial& partial : instrument.partials) {
        AddPartial(partial, pitches, samples);
    }
    if (instrument.noise) {
        AddNoise(*instrument.noise, pitches, seed, samples);
    }

    // Each block ramps from the envelope at its start to the one at its end, so the level has no
    // steps. The first ramp begins at 0, and the last ends after the release, where the envelope
    // is 0 again.
    float from = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
        const float to = Envelope(instrument, (block + 1) * BlockTime, seconds);
        for (std::size_t i = 0; i < BlockSize; ++i) {
            samples[block * BlockSize + i] *= from + (to - from) * i / BlockSize;
        }
        from = to;
    }
    return samples;
}

}  // namespace Engine::Synth
