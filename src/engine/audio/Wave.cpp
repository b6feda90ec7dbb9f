/*
 * Writes and reads the engine's WAV files as one fixed header followed by raw samples. HeaderFor
 * builds the only header that is accepted for a given data size: Encode writes it, and
 * ReadFrameCount compares a file's header with it before Read or Seconds trusts the length. A WAV
 * file with other chunks or another format is therefore rejected, not converted.
 */
#include "engine/audio/Wave.h"

#include <array>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace Engine::Wave {
namespace {

static_assert(std::endian::native == std::endian::little, "headers and samples are written as they lie in memory");

constexpr std::uint16_t BytesPerFrame = Channels * sizeof(std::int16_t);

struct Header {
    using Tag = std::array<char, 4>;

    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;  // PCM
    std::uint16_t channels = Channels;
    std::uint32_t sampleRate = SampleRate;
    std::uint32_t bytesPerSecond = SampleRate * BytesPerFrame;
    std::uint16_t bytesPerFrame = BytesPerFrame;
    std::uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;

    bool operator==(const Header&) const = default;
};
// Padding between the fields would end up in the file and shift those after it.
static_assert(sizeof(Header) == 44);

Header HeaderFor(std::uintmax_t dataSize) {
    Header header;
    header.dataSize = static_cast<std::uint32_t>(dataSize);
    // The RIFF size leaves out the tag and the size field before `wave`, 8 bytes in all: 400 bytes
    // of samples give 400 + 44 - 8 = 436.
    header.riffSize = header.dataSize + sizeof(Header) - offsetof(Header, wave);
    return header;
}

// Leaves the stream at the first sample, which is where Read carries on.
std::size_t ReadFrameCount(std::ifstream& stream, const std::filesystem::path& file) {
    Header header;
    stream.read(reinterpret_cast<char*>(&header), sizeof header);
    // The stream is tested first: a missing file or one shorter than a header stops there, so
    // file_size is not asked about a missing file and the subtraction cannot wrap below zero.
    if (!stream || header != HeaderFor(std::filesystem::file_size(file) - sizeof header)) {
        throw std::runtime_error(file.string() + ": missing or not a baked sound");
    }
    return header.dataSize / BytesPerFrame;
}

}  // namespace

std::string Encode(std::span<const std::int16_t> samples) {
    const Header header = HeaderFor(samples.size_bytes());
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
    return bytes;
}

std::vector<std::int16_t> Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<std::int16_t> samples(ReadFrameCount(stream, file) * Channels);
    stream.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(std::span(samples).size_bytes()));
    return samples;
}

float Seconds(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return static_cast<float>(ReadFrameCount(stream, file)) / SampleRate;
}

}  // namespace Engine::Wave
