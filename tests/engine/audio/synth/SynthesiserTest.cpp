/*
 * Tests the path from a recipe's text to samples. Parse reads a single line of notes into a
 * phrase; Bake takes a whole JSON recipe and renders it with one plain instrument called "sine",
 * so pitch and level can be checked by counting and arithmetic.
 */
#include "engine/audio/synth/Synthesiser.h"

#include "engine/audio/Wave.h"
#include "engine/audio/synth/Phrase.h"
#include "engine/core/JsonMapping.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine::Synth {
namespace {

Phrase Parse(std::string line, int shift = 0) {
    return ParsePhrase({&line, 1}, shift);
}

std::vector<std::int16_t> Bake(std::string_view recipeText) {
    const auto recipe = FromJsonText<SoundRecipe>(recipeText);
    return Synthesise(recipe, recipe, {{"sine", {.partials = {Partial{}}}}});
}

TEST(Phrase, ReadsChordsTiesRestsAndVelocities) {
    // Five steps: the chord on 0, its tie on 1, a rest on 2 and 3, and C4 on 4. The bar line takes
    // no time.
    const Phrase phrase = Parse("A4+A5:0.5 - | . - C4");

    EXPECT_EQ(phrase.length, 5);
    ASSERT_EQ(phrase.notes.size(), 3u);
    EXPECT_NEAR(phrase.notes[0].frequency, 440, 0.01);
    EXPECT_EQ(phrase.notes[0].length, 2);
    EXPECT_EQ(phrase.notes[1].length, 2);
    EXPECT_EQ(phrase.notes[1].velocity, 0.5f);
    EXPECT_EQ(phrase.notes[2].start, 4);
}

TEST(Phrase, ShiftsAlongTheScale) {
    // Moves by notes of the scale, not by semitones: B4 to C5 is one step, and C4 down three is
    // B3, A3, G3.
    EXPECT_EQ(Parse("B4", 1).notes[0].frequency, Parse("C5").notes[0].frequency);
    EXPECT_EQ(Parse("C4", -3).notes[0].frequency, Parse("G3").notes[0].frequency);
}

TEST(Synthesiser, PlaysANoteAtItsPitchAndPeak) {
    const auto samples = Bake(R"({"peak": -6, "step": 2, "tracks": {"a": {"instrument": "sine", "notes": ["A4"]}}})");

    int cycles = 0;
    for (int i = Wave::Channels; i < Wave::SampleRate * Wave::Channels; i += Wave::Channels) {
        // Counts the falls through zero in one channel during the first second, one for each
        // cycle.
        cycles += samples[i - Wave::Channels] > 0 && samples[i] <= 0;
    }
    EXPECT_EQ(cycles, 440);
    // -6 dB is a gain of 0.5012, and 0.5012 of 32767 is about 16422.
    EXPECT_NEAR(std::ranges::max(samples), 16422, 10);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Synthesiser, RefusesWhatADesignerGotWrong) {
    // An unknown instrument, an unknown note, a velocity that is no number, nothing but rests, a
    // negative start, three steps in a loop of 8, and a peak above full scale.
    for (const char* recipe : {
             R"({"tracks": {"a": {"instrument": "kazoo", "notes": ["A4"]}}})",
             R"({"tracks": {"a": {"instrument": "sine", "notes": ["H4"]}}})",
             R"({"tracks": {"a": {"instrument": "sine", "notes": ["A4:loud"]}}})",
             R"({"tracks": {"a": {"instrument": "sine", "notes": [". ."]}}})",
             R"({"tracks": {"a": {"instrument": "sine", "notes": ["A4"], "at": [-1]}}})",
             R"({"loop": 8, "tracks": {"a": {"instrument": "sine", "notes": ["A4 . ."]}}})",
             R"({"peak": 3, "tracks": {"a": {"instrument": "sine", "notes": ["A4"]}}})",
         }) {
        EXPECT_THROW(Bake(recipe), std::invalid_argument) << recipe;
    }
}

}  // namespace
}  // namespace Engine::Synth
