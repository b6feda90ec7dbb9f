#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

/// The one sample format of the engine: 16-bit stereo WAV at 44.1 kHz.
namespace Engine::Wave {

inline constexpr std::string_view Extension = ".wav";
inline constexpr int SampleRate = 44100;
inline constexpr int Channels = 2;

/// The bytes of a file that holds these interleaved samples.
std::string Encode(std::span<const std::int16_t> samples);

/// Read and Seconds throw when the file is missing or was not made by Encode.
std::vector<std::int16_t> Read(const std::filesystem::path& file);
float Seconds(const std::filesystem::path& file);

inline float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

inline float SemitonesToRatio(float semitones) {
    return std::exp2(semitones / 12);
}

}  // namespace Engine::Wave
