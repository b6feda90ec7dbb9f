/*
 * Parses lines of text into notes with a start, a length and a frequency. ParsePhrase splits the
 * lines at white space and passes each token except bar lines to Append, which moves the grid on
 * by one token. Lines simply follow one another, so a hold at the start of a line can extend a
 * note from the line before.
 */
#include "engine/audio/synth/Phrase.h"

#include "engine/audio/Wave.h"

#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace Engine::Synth {
namespace {

constexpr std::string_view Letters = "CDEFGAB";
constexpr std::array ScaleSemitones{0, 2, 4, 5, 7, 9, 11};
constexpr int ScaleLength = ScaleSemitones.size();
constexpr float FrequencyOfC0 = 16.351598f;

std::invalid_argument BadToken(std::string_view token) {
    return std::invalid_argument("\"" + std::string(token) + "\" is not a note");
}

float ParseFrequency(std::string_view name, int shift) {
    if (name.size() != 2 || Letters.find(name[0]) == Letters.npos || name[1] < '0' || name[1] > '9') {
        throw BadToken(name);
    }
    // Counts scale steps from C0, so a shift can cross octaves. "B3" shifted by 1 is 3 * 7 + 6 + 1
    // = 28, which is 4 octaves and no remainder: 48 semitones, or C4.
    const int degree = (name[1] - '0') * ScaleLength + static_cast<int>(Letters.find(name[0])) + shift;
    // A shift can push a low note below C0, where the remainder would be a negative index into the
    // scale.
    if (degree < 0) {
        throw BadToken(name);
    }
    const int semitones = degree / ScaleLength * 12 + ScaleSemitones[degree % ScaleLength];
    return FrequencyOfC0 * Wave::SemitonesToRatio(static_cast<float>(semitones));
}

Note ParseNote(std::string_view text, int start, int shift) {
    const std::size_t colon = text.find(':');
    Note note{.start = start, .frequency = ParseFrequency(text.substr(0, colon), shift)};
    if (colon != text.npos) {
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + colon + 1, end, note.velocity);
        // The number must reach the end of the token, so "C4:0.5x" is rejected and so is "C4:"
        // with nothing after it.
        if (parsed.ec != std::errc{} || parsed.ptr != end) {
            throw BadToken(text);
        }
    }
    return note;
}

void Append(Phrase& phrase, const std::string& token, int shift) {
    if (token == "-") {
        for (Note& note : phrase.notes) {
            // Only notes that sound right up to this token are extended, so a chord is held whole
            // and a hold after a rest just adds silence. "C4+E4 - ." gives two notes of length 2
            // in a phrase of length 3.
            if (note.start + note.length == phrase.length) {
                ++note.length;
            }
        }
    } else if (token != ".") {
        std::istringstream chord(token);
        for (std::string name; std::getline(chord, name, '+');) {
            phrase.notes.push_back(ParseNote(name, phrase.length, shift));
        }
    }
    ++phrase.length;
}

}  // namespace

Phrase ParsePhrase(std::span<const std::string> lines, int shift) {
    Phrase phrase;
    for (const std::string& line : lines) {
        std::istringstream tokens(line);
        for (std::string token; tokens >> token;) {
            if (token != "|") {
                Append(phrase, token, shift);
            }
        }
    }
    return phrase;
}

}  // namespace Engine::Synth
