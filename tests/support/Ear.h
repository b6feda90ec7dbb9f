#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Wave.h"

#include <algorithm>
#include <functional>

namespace Testing {

/// Listens to the running engine's mix through the loopback device.
class Ear {
public:
    /// Quieter than any sound of the game.
    static constexpr float Silence = 1e-4f;

    Ear(Engine::Audio& audio, std::function<void()> runFrame) : runFrame(std::move(runFrame)) {
        auto loopback = Engine::AudioOutput::OpenLoopback();
        output = loopback.get();
        audio.Mixer().Connect(std::move(loopback));
    }

    /// Runs frames for that long, and answers the largest sample; 1 is full scale.
    float Peak(double seconds) {
        std::vector<float> samples(Engine::Wave::SampleRate / FramesPerSecond * Engine::Wave::Channels);
        float peak = 0;
        for (long frames = std::lround(seconds * FramesPerSecond); frames > 0; --frames) {
            runFrame();
            output->Render(samples);
            peak = std::max({peak, std::ranges::max(samples), -std::ranges::min(samples)});
        }
        return peak;
    }

    /// The same for a short while, once fades have had time to end.
    float SettledPeak() {
        Peak(1);
        return Peak(0.5);
    }

private:
    static constexpr int FramesPerSecond = 60;

    std::function<void()> runFrame;
    Engine::AudioOutput* output = nullptr;
};

}  // namespace Testing
