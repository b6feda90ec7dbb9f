/*
 * Renders a score to 16-bit samples. PlayTracks mixes every note of every track into one buffer of
 * floats, which then goes through the optional reverb, is folded into a loop or trimmed, and is
 * scaled to the requested peak by Quantise. Levels before that last step matter only relative to
 * one another. Errors in the data leave as std::invalid_argument, which the baker relies on to add
 * the clip's name.
 */
#include "engine/audio/synth/Synthesiser.h"

#include "engine/audio/Wave.h"
#include "engine/audio/synth/Phrase.h"
#include "engine/audio/synth/Reverb.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Engine::Synth {
namespace {

constexpr float TailCutDecibels = -54;  // below the sound's own peak
constexpr std::size_t TailFadeFrames = 512;

std::size_t ToFrames(double seconds) {
    // A negative time, such as one from a track's `at`, has no valid frame index once it is made
    // unsigned.
    if (seconds < 0) {
        throw std::invalid_argument("a time lies before the start of the sound");
    }
    return static_cast<std::size_t>(std::llround(seconds * Wave::SampleRate));
}

float Magnitude(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float Peak(const std::vector<Frame>& frames) {
    float peak = 0;
    for (const Frame frame : frames) {
        peak = std::max(peak, Magnitude(frame));
    }
    return peak;
}

// Gives starts in steps, not tokens. Explicit starts win and are not checked against the loop.
std::vector<float> PhraseStarts(const SoundTrack& track, const Phrase& phrase, int loop) {
    if (!track.at.empty()) {
        return track.at;
    }
    if (loop <= 0) {
        return {0};
    }
    const float steps = phrase.length * track.stretch;
    // The phrase must divide the loop exactly. 8 tokens at a stretch of 2 take 16 steps, so a loop
    // of 32 gets starts 0 and 16, while a loop of 40 throws. An empty phrase has 0 steps and would
    // keep the loop below from advancing.
    if (steps <= 0 || std::fmod(loop, steps) != 0) {
        throw std::invalid_argument("a phrase of " + std::to_string(phrase.length) + " tokens does not fit the loop");
    }
    std::vector<float> starts;
    for (float start = 0; start < loop; start += steps) {
        starts.push_back(start);
    }
    return starts;
}

void Mix(std::vector<Frame>& frames, std::size_t offset, const std::vector<float>& samples, float level, float pan) {
    // Maps the pan to a quarter turn, so the squares of both gains add up to the square of the
    // level and a sound is equally strong wherever it sits. The middle gives each side about 0.71
    // of the level; -1 gives it all to the left.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    const float left = level * std::cos(angle);
    const float right = level * std::sin(angle);
    // The buffer only grows, so notes may overlap and arrive in any order.
    frames.resize(std::max(frames.size(), offset + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        frames[offset + i].left += samples[i] * left;
        frames[offset + i].right += samples[i] * right;
    }
}

std::vector<Frame> PlayTracks(const SoundScore& score, const SoundRecipe& recipe, const Instruments& instruments) {
    std::vector<Frame> frames;
    unsigned notesPlayed = 0;
    for (const auto& [name, track] : score.tracks) {
        const auto instrument = instruments.find(track.instrument);
        if (instrument == instruments.end()) {
            throw std::invalid_argument("there is no instrument \"" + track.instrument + "\"");
        }
        const Phrase phrase = ParsePhrase(track.notes, recipe.shift);
        const float tokenSeconds = track.stretch * recipe.step;
        for (const double start : PhraseStarts(track, phrase, score.loop)) {
            for (const Note& note : phrase.notes) {
                // `at` counts steps, while a note's start counts tokens and is stretched. With a
                // step of 0.1 s and a stretch of 2, note start 3 in a phrase at step 8 falls at
                // 0.8 + 0.6 = 1.4 s.
                Mix(frames, ToFrames(start * recipe.step + note.start * tokenSeconds),
                    PlayNote(instrument->second, note.frequency, note.length * tokenSeconds, ++notesPlayed),
                    track.level * note.velocity, track.pan);
            }
        }
    }
    return frames;
}

void FoldIntoLoop(std::vector<Frame>& frames, std::size_t length) {
    for (std::size_t i = length; i < frames.size(); ++i) {
        // The remainder lets a tail longer than the loop wrap several times: in a loop of 100
        // frames, frame 250 lands on 50.
        frames[i % length].left += frames[i].left;
        frames[i % length].right += frames[i].right;
    }
    // Also pads a sound that is shorter than its loop with silence, so the length is exact in both
    // cases.
    frames.resize(length);
}

void TrimTail(std::vector<Frame>& frames) {
    const float threshold = Peak(frames) * Wave::DecibelsToGain(TailCutDecibels);
    // The threshold is about 0.002 of the peak. In a silent sound it is 0 and nothing lies below
    // it, so the frames stay and Quantise reports the silence.
    while (!frames.empty() && Magnitude(frames.back()) < threshold) {
        frames.pop_back();
    }
    for (std::size_t i = 0; i < std::min(TailFadeFrames, frames.size()); ++i) {
        // Counts back from the end: the last frame becomes 0 and the gain rises towards 1 further
        // in, so the cut does not click.
        const float gain = static_cast<float>(i) / TailFadeFrames;
        Frame& frame = frames[frames.size() - 1 - i];
        frame = {frame.left * gain, frame.right * gain};
    }
}

std::vector<std::int16_t> Quantise(const std::vector<Frame>& frames, float peakDecibels) {
    const float peak = Peak(frames);
    // Without a peak there is nothing to scale to, and the division below would fail.
    if (peak < std::numeric_limits<float>::epsilon()) {
        throw std::invalid_argument("the sound is silent");
    }
    // At -6 dB the loudest sample becomes about 0.501 * 32767, or 16422.
    const float scale = Wave::DecibelsToGain(peakDecibels) * std::numeric_limits<std::int16_t>::max() / peak;
    std::vector<std::int16_t> samples;
    samples.reserve(frames.size() * Wave::Channels);
    for (const Frame frame : frames) {
        samples.push_back(static_cast<std::int16_t>(std::lrint(frame.left * scale)));
        samples.push_back(static_cast<std::int16_t>(std::lrint(frame.right * scale)));
    }
    return samples;
}

}  // namespace

std::vector<std::int16_t> Synthesise(const SoundScore& score, const SoundRecipe& recipe,
                                     const Instruments& instruments) {
    // A peak above 0 dB would scale samples beyond the 16-bit range in Quantise.
    if (score.peak > 0 || recipe.step <= 0) {
        throw std::invalid_argument("peak must be at most 0, and step above 0");
    }
    std::vector<Frame> frames = PlayTracks(score, recipe, instruments);
    // Reverb has to come before the fold, so that the hall's tail also wraps round to the start of
    // a loop. Both change the peak, which is why it is measured only in Quantise.
    if (recipe.reverb > 0) {
        AddReverb(frames, recipe.reverb);
    }
    if (score.loop > 0) {
        FoldIntoLoop(frames, ToFrames(static_cast<double>(score.loop) * recipe.step));
    } else {
        TrimTail(frames);
    }
    return Quantise(frames, score.peak);
}

}  // namespace Engine::Synth
