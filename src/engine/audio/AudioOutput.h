#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <span>

namespace Engine {

/// The OpenAL device that makes clips audible. A process has one at a time.
class AudioOutput {
public:
    struct Device;

    /// One playing clip on the device.
    enum class Channel : unsigned { None };

    /// The default sound card; null, after one warning, when there is none.
    static std::unique_ptr<AudioOutput> OpenSoundCard();
    /// A device that plays nothing by itself and hands out its mix through Render.
    static std::unique_ptr<AudioOutput> OpenLoopback();

    explicit AudioOutput(std::unique_ptr<Device> device);
    ~AudioOutput();

    /// A channel that waits for Start; None when the device has no channel left.
    Channel Open(const AudioClip& clip, bool loop, float pitch);
    void Close(Channel channel);
    /// Starts or resumes the channels on the same sample, which keeps the layers of a tune in step.
    void Start(std::span<const Channel> channels);
    void Pause(std::span<const Channel> channels);
    void SetGain(Channel channel, float gain);
    bool HasEnded(Channel channel) const;

    /// Loopback only: fills `samples` with the next stretch of the mix, interleaved stereo.
    void Render(std::span<float> samples);

private:
    std::unique_ptr<Device> device;
};

}  // namespace Engine
