#include "engine/audio/synth/Reverb.h"

#include "engine/audio/Wave.h"

#include <array>

namespace Engine::Synth {
namespace {

constexpr float TailSeconds = 1.5f;  // to fall by 60 dB
constexpr float Brightness = 0.55f;  // share of the highest tones that survives a reflection
constexpr float Diffusion = 0.6f;
constexpr float InputLevel = 0.25f;
constexpr float Floor = 1e-15f;  // keeps a dying tail out of the slow denormal range

// Primes, so that the echoes of two lines seldom fall together.
constexpr std::array<std::size_t, 8> LineLengths{1087, 1283, 1511, 1777, 2053, 2381, 2713, 3089};
constexpr std::array<std::size_t, 3> DiffuserLengths{149, 263, 431};

class Delay {
public:
    explicit Delay(std::size_t length) : samples(length) {}

    float Oldest() const { return samples[position]; }

    void Push(float sample) {
        samples[position] = sample;
        if (++position == samples.size()) {
            position = 0;
        }
    }

private:
    std::vector<float> samples;
    std::size_t position = 0;
};

/// A feedback delay network behind a chain of all-pass filters.
class Hall {
public:
    Hall() : diffusers(DiffuserLengths.begin(), DiffuserLengths.end()) {
        for (const std::size_t length : LineLengths) {
            lines.push_back({Delay(length), Wave::DecibelsToGain(-60.0f * length / (TailSeconds * Wave::SampleRate))});
        }
    }

    Frame Process(float input) {
        for (Delay& diffuser : diffusers) {
            const float delayed = diffuser.Oldest();
            const float fed = input + Diffusion * delayed;
            diffuser.Push(fed);
            input = delayed - Diffusion * fed;
        }

        float sum = 0;
        for (Line& line : lines) {
            line.output += Brightness * (line.delay.Oldest() * line.gain - line.output);
            sum += line.output;
        }
        // A Householder reflection spreads every line over all others without adding energy.
        const float spread = 2 * sum / LineLengths.size();
        Frame output;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].delay.Push(input + lines[i].output - spread);
            (i % 2 == 0 ? output.left : output.right) += i % 4 < 2 ? lines[i].output : -lines[i].output;
        }
        return output;
    }

private:
    struct Line {
        Delay delay;
        float gain = 0;
        float output = 0;
    };

    std::vector<Delay> diffusers;
    std::vector<Line> lines;
};

}  // namespace

void AddReverb(std::vector<Frame>& frames, float share) {
    frames.resize(frames.size() + static_cast<std::size_t>(TailSeconds * Wave::SampleRate));
    Hall hall;
    for (Frame& frame : frames) {
        const Frame echo = hall.Process((frame.left + frame.right) * InputLevel + Floor);
        frame.left += share * echo.left;
        frame.right += share * echo.right;
    }
}

}  // namespace Engine::Synth
