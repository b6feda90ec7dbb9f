/*
 * Wraps an OpenAL device, its context and its sources as the channels that the mixer uses. Both
 * factories build a Device, whose Create makes the context current for the process, so the al
 * calls below reach it without naming it. Open uploads a clip's samples on first use and gives
 * each playing a source of its own, which waits for Start.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/Wave.h"
#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <vector>

namespace Engine {
namespace {

/// On a machine without a card the sound drivers print a page of complaints, and have no switch against it.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Keeps a copy of the process's standard error, points the descriptor at the null device for
    // the one call, and then puts the copy back.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

ALuint SourceOf(AudioOutput::Channel channel) {
    return static_cast<ALuint>(channel);
}

std::vector<ALuint> SourcesOf(std::span<const AudioOutput::Channel> channels) {
    std::vector<ALuint> sources;
    for (const AudioOutput::Channel channel : channels) {
        sources.push_back(SourceOf(channel));
    }
    return sources;
}

}  // namespace

struct AudioOutput::Device {
    static std::unique_ptr<Device> Create(ALCdevice* opened, std::vector<ALCint> attributes) {
        if (!opened) {
            return nullptr;
        }
        auto device = std::make_unique<Device>();
        // Taken over at once, so that a failure further down closes the device too.
        device->handle.reset(opened);
        // The limiter is the last guard against clipping when many effects land together.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        // OpenAL reads pairs of name and value up to a 0. The insert above adds that 0, so callers
        // pass their pairs without one.
        device->context.reset(alcCreateContext(opened, attributes.data()));
        return device->context && alcMakeContextCurrent(device->context.get()) ? std::move(device) : nullptr;
    }

    ~Device() {
        // Null when the creation failed, and then there is nothing to delete. Otherwise the
        // sources go before the buffers, because OpenAL refuses to delete a buffer that a source
        // still uses. The members follow in reverse order: the context is destroyed before its
        // device is closed.
        if (context) {
            alSourceStopv(static_cast<ALsizei>(sources.size()), sources.data());
            alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
            for (const auto& [file, buffer] : buffers) {
                alDeleteBuffers(1, &buffer);
            }
            alcMakeContextCurrent(nullptr);
        }
    }

    ALuint BufferOf(const AudioClip& clip) {
        // Each file is read once; later playings share its buffer, which stays until the device
        // ends.
        if (const auto known = buffers.find(clip.file); known != buffers.end()) {
            return known->second;
        }
        const std::vector<std::int16_t> samples = Wave::Read(clip.file);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the vector may go afterwards. The size is in bytes: 1000
        // stereo frames are 2000 samples, or 4000 bytes.
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                     Wave::SampleRate);
        return buffers[clip.file] = buffer;
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::map<std::filesystem::path, ALuint> buffers;
    std::vector<ALuint> sources;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSoundCard() {
    auto device = Device::Create(OpenDefaultDeviceQuietly(), {});
    if (!device) {
        Log::Warning("No sound card was found: the game will be silent");
        return nullptr;
    }
    return std::make_unique<AudioOutput>(std::move(device));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    // A loopback device has no format of its own, so the attributes fix it: stereo floats at
    // Wave::SampleRate, which is the layout that Render fills in.
    auto device = Device::Create(alcLoopbackOpenDeviceSOFT(nullptr),
                                 {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY, Wave::SampleRate});
    if (!device) {
        throw std::runtime_error("OpenAL has no loopback device");
    }
    return std::make_unique<AudioOutput>(std::move(device));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : device(std::move(device)) {}

AudioOutput::~AudioOutput() = default;

AudioOutput::Channel AudioOutput::Open(const AudioClip& clip, bool loop, float pitch) {
    const ALuint buffer = device->BufferOf(clip);
    ALuint source = 0;
    alGenSources(1, &source);
    // The id stays 0 when OpenAL has no source to give. The mixer then keeps the voice on time
    // alone.
    if (source == 0) {
        return Channel::None;
    }
    device->sources.push_back(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // the clips are mixed already: no virtual speakers
    alSourcef(source, AL_PITCH, pitch);
    return Channel{source};
}

void AudioOutput::Close(Channel channel) {
    const ALuint source = SourceOf(channel);
    // Deleting a source also stops it, so a playing channel needs no separate stop.
    alDeleteSources(1, &source);
    std::erase(device->sources, source);
}

void AudioOutput::Start(std::span<const Channel> channels) {
    // The temporary list of sources lives until the end of the statement, which covers the call.
    alSourcePlayv(static_cast<ALsizei>(channels.size()), SourcesOf(channels).data());
}

void AudioOutput::Pause(std::span<const Channel> channels) {
    alSourcePausev(static_cast<ALsizei>(channels.size()), SourcesOf(channels).data());
}

void AudioOutput::SetGain(Channel channel, float gain) {
    alSourcef(SourceOf(channel), AL_GAIN, gain);
}

bool AudioOutput::HasEnded(Channel channel) const {
    // A source that was never started is in its initial state and a held one is paused, so neither
    // counts as ended. The preset value makes a failed query count as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(SourceOf(channel), AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void AudioOutput::Render(std::span<float> samples) {
    // OpenAL counts frames, not floats: 512 interleaved stereo floats are 256 frames.
    alcRenderSamplesSOFT(device->handle.get(), samples.data(), static_cast<ALCsizei>(samples.size() / Wave::Channels));
}

}  // namespace Engine
