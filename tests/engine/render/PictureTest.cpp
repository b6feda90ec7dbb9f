#include "engine/render/Picture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr std::string_view RedTopHalf = R"(<svg stroke-width="7" width="40" height="20" data-slice="1 2 3 4.5">
    <rect width="40" height="10" fill="#FF0000" opacity="0.5"/></svg>)";

TEST(Picture, ReadsSizeAndSliceFromTheRootElementAlone) {
    const SvgInfo info = ReadSvgInfo(RedTopHalf);

    EXPECT_EQ(info.size, glm::vec2(40, 20));
    EXPECT_EQ(info.slice, glm::vec4(1, 2, 3, 4.5f));
    EXPECT_THROW(ReadSvgInfo(R"(<svg><rect width="4" height="4"/></svg>)"), std::runtime_error);
    EXPECT_THROW(ReadSvgInfo(R"(<svg width="4" height="4" data-slice="1 1"/>)"), std::runtime_error);
}

TEST(Picture, DrawsAnSvgPremultipliedFromTheTopWithItsShapeKept) {
    const Picture picture = RasterizeSvg(RedTopHalf, {80, 80});

    ASSERT_EQ(picture.size, glm::ivec2(80, 40));
    EXPECT_NEAR(picture.At(40, 5).a, 128, 1);
    EXPECT_NEAR(picture.At(40, 5).r, 128, 2);
    EXPECT_EQ(picture.At(40, 35), Picture::Pixel(0));
}

}  // namespace
}  // namespace Engine
