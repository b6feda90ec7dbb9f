/*
 * Checks how text is broken into lines, shrunk to fit a box and stripped of its markup. Each test
 * builds a `TextLayout` directly from a string, a style, a box and the sprite cache, and then
 * reads its lines, glyphs, icons and links.
 */
#include "engine/canvas/text/TextLayout.h"

#include "tests/support/CanvasRig.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct TextLayoutTest : testing::Test, Testing::CanvasRig {
    SpriteCache& sprites = canvases.Sprites();
};

// Joins the characters of the glyphs in order. Spaces do not appear, because the layout makes no
// glyph for them.
std::u32string Shown(const TextLayout& layout) {
    std::u32string characters;
    std::ranges::transform(layout.Glyphs(), std::back_inserter(characters), &TextLayout::Glyph::character);
    return characters;
}

TEST_F(TextLayoutTest, TextWrapsBetweenWordsBeforeItShrinks) {
    const TextStyle style{.fontSize = 50};
    // Taking the width from the text itself makes "merge twin" fit exactly, whatever the font's
    // metrics are.
    const float width = TextLayout::Measure("merge twin", style, 1000, sprites).x;
    const struct {
        std::string_view text;
        Vec2 box;
        std::size_t lines;
        bool shrinks;
    } cases[] = {{"merge twin", {width, 50}, 1, false},     {"merge twin toys", {width, 200}, 2, false},
                 {"merge twin toys", {width, 50}, 1, true}, {"mergetwintoysnow", {width, 200}, 1, true},
                 {"one\n\nthree", {width, 200}, 3, false},  {"", {width, 50}, 0, false}};
    for (const auto& [text, size, lines, shrinks] : cases) {
        const Box box{{}, size};
        const TextLayout layout(text, style, box, sprites);
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_EQ(layout.FontSize() < 50, shrinks) << text;
        // The negative inset widens the box by 0.1 on each side to allow for rounding.
        EXPECT_TRUE(box.Shrunk(Insets(-0.1f)).Contains(layout.Bounds())) << text;
    }
}

TEST_F(TextLayoutTest, TagsColourLinkAndIllustrateWhileAnythingElseIsShownAsItStands) {
    const TextLayout marked(R"(a<color=#FF0000>b</color>c <icon=Art/Icons/coin> <link="x=1">d e</link>)", {}, {},
                            sprites);
    EXPECT_EQ(Shown(marked), U"abcde");
    EXPECT_EQ(marked.Glyphs()[1].color, (Color{1, 0, 0, 1}));
    // The closing tag takes the colour away again, and a glyph without a tag carries no colour of
    // its own.
    EXPECT_EQ(marked.Glyphs()[2].color, std::nullopt);
    EXPECT_EQ(marked.Icons().size(), 1u);
    ASSERT_EQ(marked.Links().size(), 1u);
    EXPECT_EQ(marked.Links()[0].id, "x=1");

    // A lone "<" and an unknown tag stay as text, and a byte that is not valid UTF-8 becomes
    // U+FFFD.
    EXPECT_EQ(Shown(TextLayout("1<2<b>é\xFF<", {}, {}, sprites)), U"1<2<b>é\uFFFD<");
    EXPECT_EQ(Shown(TextLayout("<icon=x>", {.markup = false}, {}, sprites)), U"<icon=x>");
}

}  // namespace
}  // namespace Engine
