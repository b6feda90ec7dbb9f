#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine::Synth {

struct Note {
    int start = 0;   // tokens from the beginning of the phrase
    int length = 1;  // tokens
    float frequency = 0;
    float velocity = 1;
};

/// A line of music on an even grid.
struct Phrase {
    std::vector<Note> notes;
    int length = 0;  // tokens
};

/// Reads tokens parted by spaces: "C4" is a note, "C4+E4" a chord, "C4:0.5" a softer one, "-" holds the token before,
/// "." is a rest, and "|" is a bar line for the eye. There are no sharps or flats: all sounds share one key.
/// `shift` moves the notes by that many steps of the scale. Throws on any other token.
Phrase ParsePhrase(std::span<const std::string> lines, int shift = 0);

}  // namespace Engine::Synth
