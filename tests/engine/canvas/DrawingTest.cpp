#include "engine/canvas/Text.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "tests/support/CanvasRig.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

/// A base of the fixture, so that the context outlives the engine.
struct WithContext {
    Window window{"Test", {270, 480}, Window::Kind::Offscreen};
};

struct CanvasPictureTest : testing::Test, WithContext, Testing::CanvasRig {};
struct DrawListTest : testing::Test, Testing::CanvasRig {};

TEST_F(CanvasPictureTest, FadesMasksFillsAndGreyReachThePixels) {
    screen.Resize(window.PixelSize());
    Add(R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#0000FF"}}, "children": {
        "Faded": {"position": [0, 600], "components": {"RectTransform": {"size": 200}, "CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#FF0000"}}},
        "Mask": {"position": [0, 200], "components": {"RectTransform": {"size": 100}, "RectMask": {}},
                 "children": {"Disc": {"components": {"Image": {"sprite": "Art/Kit/circle"}}}}},
        "Clock": {"position": [0, -200], "components": {"Image": {"sprite": "Art/Kit/circle", "fill": "Clockwise", "fillAmount": 0.25}}},
        "Off": {"position": [0, -600], "components": {"Image": {"sprite": "Art/Kit/circle", "color": "#00FF00"}, "Button": {"interactable": false}}}}})");
    runtime.Draw();
    const Picture picture = window.Capture();

    const Vec3 blue(0, 0, 255);
    const Vec3 white(255);
    const std::pair<IVec2, Vec3> probes[] = {{{0, 600}, {128, 0, 127}}, {{0, 200}, white},   {{80, 200}, blue},
                                             {{50, -150}, white},       {{-50, -150}, blue}, {{50, -250}, blue},
                                             {{0, -600}, Vec3(150)}};
    for (const auto& [point, expected] : probes) {
        const Vec3 pixel = picture.At(135 + point.x / 4, 240 - point.y / 4);
        EXPECT_LT(glm::distance(pixel, expected), 4) << point.x << ", " << point.y;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(DrawListTest, PicturesAndTextShareADrawCallAndAnOpaqueScreenDropsWhatIsBehind) {
    Add(R"({"children": {"A": {"$use": "Prefabs/UI/Kit/Pill", "components": {"Text": {"text": "12"}}},
                         "B": {"$use": "Prefabs/UI/Kit/Button", "components": {"Text": {"text": "Play"}}}}})");
    EXPECT_EQ(WholeDrawList().Batches().size(), 1u);

    Add(R"({"$use": "Prefabs/UI/Kit/Dimmer"})");
    EXPECT_FALSE(WholeDrawList().CoversScreen());

    Add(R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {}}})");
    EXPECT_TRUE(WholeDrawList().CoversScreen());
    EXPECT_EQ(WholeDrawList().Quads().size(), 1u);
}

TEST_F(DrawListTest, TheAtlasDoesNotGrowWithEverNewSizes) {
    Atlas atlas(256);
    const Sprite& sprite = canvases.Sprites().Get("Art/Kit/square");
    for (int side = 10; side < 150; ++side) {
        atlas.BeginFrame();
        const AtlasRegion& region = atlas.Find(sprite, side);
        EXPECT_TRUE(UnitBox.Contains(region.uv));
        EXPECT_LE(atlas.SheetCount(), 17u);
    }
}

TEST_F(DrawListTest, APictureThatCannotBeRasterisedOnAThreadIsReportedWhereItIsDrawn) {
    Atlas atlas;
    const Sprite broken{.svg = "", .size = {10, 10}};
    const Sprite& square = canvases.Sprites().Get("Art/Kit/square");
    const auto deferred = [&] {
        atlas.BeginFrame();
        atlas.Defer();
        atlas.Find(broken, 20);
        atlas.Find(square, 20);
        return atlas.EndDeferral();
    };
    const Atlas::Lack first = deferred();
    EXPECT_TRUE(first.isRasterizing);
    EXPECT_FALSE(first.hasFailed);
    atlas.WaitForRasterizing();

    for (int frame = 0; frame < 2; ++frame) {
        const Atlas::Lack later = deferred();
        EXPECT_FALSE(later.isRasterizing);
        EXPECT_TRUE(later.hasFailed);
        EXPECT_THROW(atlas.Find(broken, 20), std::runtime_error);
        EXPECT_TRUE(UnitBox.Contains(atlas.Find(square, 20).uv));
    }
    EXPECT_EQ(atlas.RasterizedInPlace(), 0u);
}

}  // namespace
}  // namespace Engine
