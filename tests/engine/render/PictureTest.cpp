/*
 * Reads the size of SVG drawings, rasterises them and takes pictures through a PNG file and back.
 * Small inline drawings have pixels that can be worked out by hand, while shipped backgrounds
 * compare two ways of drawing the same image. Pixels are premultiplied, with row 0 at the top.
 */
#include "engine/render/Picture.h"

#include "engine/scene/Resources.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

// stroke-width comes before width, and the rectangle has a width and height of its own, so a
// careless search for an attribute would find the wrong number.
constexpr std::string_view RedTopHalf = R"(<svg stroke-width="7" width="40" height="20" data-slice="1 2 3 4.5">
    <rect width="40" height="10" fill="#FF0000" opacity="0.5"/></svg>)";

TEST(Picture, ReadsSizeAndSliceFromTheRootElementAlone) {
    const SvgInfo info = ReadSvgInfo(RedTopHalf);

    EXPECT_EQ(info.size, glm::vec2(40, 20));
    EXPECT_EQ(info.slice, glm::vec4(1, 2, 3, 4.5f));
    // The rectangle's size must not stand in for the missing one of the root, and a slice needs
    // four numbers.
    EXPECT_THROW(ReadSvgInfo(R"(<svg><rect width="4" height="4"/></svg>)"), std::runtime_error);
    EXPECT_THROW(ReadSvgInfo(R"(<svg width="4" height="4" data-slice="1 1"/>)"), std::runtime_error);
}

TEST(Picture, DrawsAnSvgPremultipliedFromTheTopWithItsShapeKept) {
    const Picture picture = RasterizeSvg(RedTopHalf, {80, 80});

    // 40 by 20 fits into 80 by 80 at a scale of 2, leaving the height at 40 instead of stretching
    // it.
    ASSERT_EQ(picture.size, glm::ivec2(80, 40));
    EXPECT_NEAR(picture.At(40, 5).a, 128, 1);
    // Red is 255 * 0.5, about 128, because colour is already multiplied by alpha.
    EXPECT_NEAR(picture.At(40, 5).r, 128, 2);
    EXPECT_EQ(picture.At(40, 35), Picture::Pixel(0));
}

/// The rasteriser steps down each edge adding up floats, so the long edges of a whole drawing drift by a fraction of a
/// pixel where the short ones of a band do not: the two agree but for the odd thin line's shade.
TEST(Picture, ALargeDrawingDrawnInBandsHasThePixelsOfOneDrawnWhole) {
    for (const char* path :
         {"Art/Locations/Castle/background", "Art/Locations/Courtyard/background", "Art/Locations/Playroom/background",
          "Art/Locations/Pool/background", "Art/Locations/Reception/background", "Art/Screens/sky"}) {
        std::ostringstream text;
        text << std::ifstream(Resources::ShippedRoots().front() / fmt::format("{}.svg", path)).rdbuf();
        const std::string banded = text.str();
        // Said out loud, the default keeps the drawing in one piece.
        std::string whole = banded;
        // Inserted right behind the tag name, a place that is valid whatever attributes follow.
        whole.insert(whole.find("<svg") + 4, R"( preserveAspectRatio="xMidYMid meet")");

        const Picture inBands = RasterizeSvg(banded, {576, 960});
        const Picture inOne = RasterizeSvg(whole, {576, 960});
        ASSERT_EQ(inBands.size, inOne.size) << path;
        double total = 0;
        int unlike = 0;
        for (std::size_t i = 0; i < inOne.pixels.size(); ++i) {
            // Converted to signed integers before subtracting, so that a negative difference
            // survives until abs.
            const glm::ivec4 difference = glm::abs(glm::ivec4(inBands.pixels[i]) - glm::ivec4(inOne.pixels[i]));
            total += difference.r + difference.g + difference.b + difference.a;
            // Counts a pixel once if any channel is off by more than 2. This bounds how many
            // pixels differ, where the mean alone could hide a few large errors.
            unlike += glm::any(glm::greaterThan(difference, glm::ivec4(2))) ? 1 : 0;
        }
        const auto pixels = static_cast<double>(inOne.pixels.size());
        // The mean over all four channels must stay below half a level.
        EXPECT_LT(total / pixels / 4, 0.5) << path;
        EXPECT_LT(unlike / pixels, 0.05) << path;
    }
}

TEST(Picture, ReadsBackThePixelsThatItWrote) {
    // Width and height differ, and so do the three opaque colours, so swapped axes or channels
    // would show.
    Picture picture = Picture::Blank({3, 2});
    picture.At(0, 0) = {255, 0, 0, 255};
    picture.At(1, 0) = {0, 200, 0, 255};
    picture.At(2, 0) = {0, 0, 100, 255};
    picture.At(0, 1) = {64, 32, 0, 128};  // premultiplied, so at most its alpha
    const Testing::TemporaryFolder folder;
    WritePng(picture, folder.Path() / "picture.png");

    const Picture read = ReadPng(folder.Path() / "picture.png");
    ASSERT_EQ(read.size, picture.size);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const glm::ivec4 difference = glm::abs(glm::ivec4(read.At(x, y)) - glm::ivec4(picture.At(x, y)));
            // One level of slack for rounding: undoing the premultiplication of 64 at alpha 128
            // gives 127.5, which no byte holds.
            EXPECT_LE(std::max({difference.r, difference.g, difference.b, difference.a}), 1) << x << ", " << y;
        }
    }
    EXPECT_THROW(ReadPng(folder.Path() / "none.png"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
