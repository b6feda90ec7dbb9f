#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/gl/State.h"
#include "engine/scene/Resources.h"
#include "tests/support/CanvasRig.h"

#include <gmock/gmock.h>

#include <random>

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

// The frame on which a large layer first shows would have to paint its picture whole; that is done on a frame that
// still shows the canvas as it stood, and the next lays the picture over it. A small one is painted as it comes.
TEST_F(CanvasPictureTest, ALargeNewLayerIsPaintedOnAFrameThatStillShowsTheCanvasAsItStood) {
    screen.Resize(window.PixelSize());
    Add(R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#0000FF"}}})");
    runtime.Draw();
    const Picture before = window.Capture();
    for (const auto& [side, isHeld] : {std::pair{2000, true}, std::pair{200, false}}) {
        Object& layer = Add(R"({"scale": 0.9, "components": {"RectTransform": {"size": )" + std::to_string(side) +
                            R"(}, "CanvasLayer": {}, "Image": {"color": "#FF0000"}}})");
        runtime.Draw();
        EXPECT_EQ(canvases.IsWhole(), !isHeld) << side;
        EXPECT_EQ(window.Capture().pixels == before.pixels, isHeld) << side;
        runtime.Draw();
        EXPECT_TRUE(canvases.IsWhole()) << side;
        EXPECT_LT(glm::distance(Vec3(window.Capture().At(135, 240)), Vec3(255, 0, 0)), 2.0f) << side;
        // A part that comes into a layer that has had its picture is painted into it as it comes, however large.
        Instantiate(R"({"components": {"RectTransform": {"size": 2000}, "Image": {"color": "#00FF00"}}})", &layer);
        Step();
        runtime.Draw();
        EXPECT_TRUE(canvases.IsWhole()) << side;
        EXPECT_LT(glm::distance(Vec3(window.Capture().At(135, 240)), Vec3(0, 255, 0)), 2.0f) << side;
        layer.Destroy();
        Step();
        runtime.Draw();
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

// A branch drawn as one is gathered as it stands at its full size and alpha, and shown as its object is placed and
// faded; the pointer meets it where it is shown.
TEST_F(DrawListTest, ALayerHoldsItsBranchAtFullSizeAndIsShownWhereItsObjectIs) {
    Add(R"({"name": "Window", "components": {"RectTransform": {"anchor": "Stretch"}, "CanvasGroup": {"alpha": 0.5}},
            "children": {"Content": {"scale": 0.5, "position": [100, 0], "components": {"CanvasLayer": {}},
                         "children": {"Go": {"$use": "Prefabs/UI/Kit/Button", "position": [200, 0]}}}}})");
    const DrawList& list = WholeDrawList();
    ASSERT_EQ(list.Layers().size(), 1u);
    const DrawList::Layer& layer = list.Layers().front();
    EXPECT_EQ(layer.alpha, 0.5f);
    EXPECT_FALSE(layer.IsAtRest(list.Screen()));
    const Vec2 middle = list.Screen().Center();
    EXPECT_LT(glm::distance(layer.toShown * (middle + Vec2(300, 0)), middle + Vec2(200, 0)), 0.01f);
    Box drawn{list.Quads()[layer.firstQuad][0].position, list.Quads()[layer.firstQuad][0].position};
    for (std::size_t quad = layer.firstQuad; quad < layer.firstQuad + layer.quadCount; ++quad) {
        for (const CanvasVertex& corner : list.Quads()[quad]) {
            drawn = {glm::min(drawn.min, corner.position), glm::max(drawn.max, corner.position)};
            EXPECT_EQ(corner.color.a == 0 || corner.color.a == 255, true) << "at full alpha";
        }
    }
    EXPECT_LT(glm::distance(drawn.Center(), middle + Vec2(300, 0)), 20.0f) << "at full size, where it stands";
    EXPECT_EQ(canvases.Events().HandlerAt(middle + Vec2(200, 0)), &Get<Button>("Window/Content/Go"));
    EXPECT_EQ(canvases.Events().HandlerAt(middle + Vec2(300, 0) + drawn.Size() * 0.4f), nullptr)
        << "where it would be at full size";

    // At rest it is shown as it stands, and a picture in it that hides the screen hides all before it.
    Root().Find("Window/Content")->SetLocalScale(Vec3(1));
    Get<CanvasGroup>("Window").SetAlpha(1);
    Add(R"({"name": "Cover", "components": {"RectTransform": {"anchor": "Stretch"}, "CanvasLayer": {}, "Image": {}}})");
    const DrawList& covered = WholeDrawList();
    EXPECT_TRUE(covered.CoversScreen());
    ASSERT_EQ(covered.Layers().size(), 1u);
    EXPECT_TRUE(covered.Layers().front().IsAtRest(covered.Screen()));
    EXPECT_EQ(covered.Layers().front().firstQuad, 0u);
    EXPECT_EQ(covered.Quads().size(), 1u);

    // One that does not show gives no layer and no quads.
    Get<CanvasGroup>("Window").SetAlpha(0);
    Root().Find("Cover")->SetActive(false);
    EXPECT_TRUE(WholeDrawList().Layers().empty());
    EXPECT_TRUE(WholeDrawList().Quads().empty());
}

// A part of the branch that sorts in front of other canvases leaves the layer apart, so the layer is drawn as its
// parts.
TEST_F(DrawListTest, ALayerThatSortingPartsIsDrawnAsItsPartsWhereTheyAreShown) {
    Add(R"({"children": {
        "Content": {"scale": 0.5, "components": {"RectTransform": {"size": 400}, "CanvasLayer": {}, "Image": {}},
                    "children": {"Badge": {"position": [300, 0], "components": {"Canvas": {"sortingOrder": 5, "overrideSorting": true}, "RectTransform": {"size": 100}, "Image": {}}}}},
        "Between": {"position": [-300, 0], "components": {"Canvas": {"sortingOrder": 2, "overrideSorting": true}, "RectTransform": {"size": 50}, "Image": {"color": "#FF0000"}}}}})");
    const DrawList& list = WholeDrawList();
    EXPECT_TRUE(list.Layers().empty());
    ASSERT_EQ(list.Quads().size(), 3u);
    const Vec2 middle = list.Screen().Center();
    const auto center = [&](std::size_t quad) {
        return (list.Quads()[quad][0].position + list.Quads()[quad][2].position) / 2.0f;
    };
    EXPECT_LT(std::abs(list.Quads()[0][2].position.x - list.Quads()[0][0].position.x), 201.0f) << "at half its size";
    EXPECT_LT(glm::distance(center(2), middle + Vec2(150, 0)), 1.0f) << "the badge, where it is shown";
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

/// Paints lists made by hand, so that a sheet can be freed and another made at the same address, with the painter that
/// keeps what stood still and with a new one for each frame, which paints every quad.
struct KeptCanvasTest : testing::Test, WithContext {
    static DrawList::Quad Rect(Box box, glm::u8vec4 color) {
        const CanvasVertex vertex{.color = color};
        DrawList::Quad quad{vertex, vertex, vertex, vertex};
        const std::array<Vec2, 4> corners{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
        const std::array<Vec2, 4> uvs{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i].position = corners[i];
            quad[i].uv = uvs[i];
        }
        return quad;
    }

    /// A picture whose pixels tell its places and this sheet apart from another made with another `seed`.
    static void Fill(Sheet& sheet, int seed) {
        Picture picture = Picture::Blank(sheet.Size());
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                picture.At(x, y) = {x * 16 + seed * 60, y * 16, (x ^ y) * 20 + seed * 90, 255};
            }
        }
        sheet.Write({}, std::move(picture));
    }

    /// Paints the list with both painters over a window filled with a colour that no list has, and answers whether
    /// both gave the same pixels, or pixels no more than `leeway` apart in each channel.
    /// `prepares`: the painter that keeps also paints the successor's layers.
    bool PaintsAsIfWhole(const DrawList& list, const DrawList* successor = nullptr, int leeway = 0,
                         bool prepares = false) {
        const auto paint = [&](CanvasPainter& painter, bool isKeeping) {
            Gl::RenderTarget::Window(window.PixelSize()).Bind();
            Gl::Clear(glm::vec4(1, 0, 1, 1), false);
            painter.Paint(list, Gl::RenderTarget::Window(list.Screen().Size()), successor, isKeeping && prepares);
            return window.Capture();
        };
        const Picture kept = paint(keeping, true);
        CanvasPainter fresh(shader);
        const Picture whole = paint(fresh, false);
        return std::ranges::equal(kept.pixels, whole.pixels, [&](glm::ivec4 one, glm::ivec4 other) {
            return glm::all(glm::lessThanEqual(glm::abs(one - other), glm::ivec4(leeway)));
        });
    }

    const std::string shader = Resources({Resources::ShippedRoots().front()}).ReadText("Shaders/Canvas", ".glsl");
    CanvasPainter keeping{shader};
    const Vec2 size = window.PixelSize();
    const Box screen{{}, size};
    const Box beyond{{-10, -10}, size + 10.0f};  // covers a smaller screen too
};

TEST_F(KeptCanvasTest, PaintsOnlyWhatChangedSinceTheLastFrameAndNothingStale) {
    std::optional<Sheet> wallpaper(std::in_place, glm::ivec2(16));
    Fill(*wallpaper, 0);
    Sheet card(glm::ivec2(8));
    Fill(card, 1);
    const auto list = [&](Vec2 screenSize, float cardX, float topX, std::uint8_t tint = 255) {
        DrawList result;
        result.Begin(screenSize);
        result.Add(Rect(beyond, glm::u8vec4(tint, tint, tint, 255)), {&*wallpaper, beyond, true});
        result.Add(Rect({{cardX, 100}, {cardX + 100, 200}}, glm::u8vec4(128)), {&card, screen});
        result.Add(Rect({{0, 150}, {size.x, 300}}, {0, 0, 60, 120}), {nullptr, screen});
        result.Add(Rect({{topX, 250}, {topX + 40, 290}}, {200, 100, 0, 200}), {&card, {{0, 0}, {size.x, 280}}});
        return result;
    };

    // Each step: the list, the list that it is shown in place of until that one's art is ready, and how many of its
    // quads are painted rather than copied.
    struct Step {
        std::string what;
        DrawList list;
        std::optional<DrawList> successor;
        std::size_t painted = 0;
    };
    const Step steps[] = {
        {"first", list(size, 20, 10), {}, 4},
        {"it stands still once, and is not kept yet", list(size, 20, 10), {}, 4},
        {"twice: it is kept", list(size, 20, 10), {}, 4},
        {"still", list(size, 20, 10), {}, 0},
        {"the top moves", list(size, 20, 30), {}, 4},
        {"the top moves on", list(size, 20, 50), {}, 1},
        {"all anew", list(size, 20, 50, 200), {}, 4},
        {"shown until its successor is ready", list(size, 20, 50, 200), list(size, 20, 70, 200), 4},
        {"its successor", list(size, 20, 70, 200), {}, 4},
        {"it stands still once", list(size, 20, 70, 200), {}, 1},
        {"twice: the top is added", list(size, 20, 70, 200), {}, 1},
        {"still", list(size, 20, 70, 200), {}, 0},
        {"a quad in the middle moves", list(size, 60, 70, 200), {}, 4},
        {"it stands still once again", list(size, 60, 70, 200), {}, 3},
        {"twice: all after the first are added", list(size, 60, 70, 200), {}, 3},
        {"still again", list(size, 60, 70, 200), {}, 0},
        {"the top moves again", list(size, 60, 90, 200), {}, 4},
        {"shown until its successor, in which the top moves on, is ready", list(size, 60, 90, 200),
         list(size, 60, 110, 200), 1},
        {"still shown: the top stands still twice, but not in the successor", list(size, 60, 90, 200),
         list(size, 60, 110, 200), 1},
        {"and once more, so that it stays out of the picture", list(size, 60, 90, 200), list(size, 60, 110, 200), 1},
        {"the successor keeps the picture", list(size, 60, 110, 200), {}, 1},
    };
    for (const auto& [what, drawn, successor, painted] : steps) {
        EXPECT_TRUE(PaintsAsIfWhole(drawn, successor ? &*successor : nullptr)) << what;
        EXPECT_EQ(keeping.QuadsPainted(), painted) << what;
    }

    // Freed, and another made in its place with other pixels: the same quads, the same address.
    wallpaper.reset();
    wallpaper.emplace(glm::ivec2(16));
    Fill(*wallpaper, 2);
    EXPECT_TRUE(PaintsAsIfWhole(list(size, 60, 70, 200))) << "a new sheet at the same address";

    const Vec2 smaller = size - Vec2(40, 80);
    EXPECT_TRUE(PaintsAsIfWhole(list(smaller, 60, 70, 200))) << "smaller";
    EXPECT_TRUE(PaintsAsIfWhole(list(smaller, 60, 70, 200))) << "smaller, still";
    EXPECT_TRUE(PaintsAsIfWhole(list(size, 60, 70, 200))) << "back to the window's size";
}

TEST_F(KeptCanvasTest, KeepsWhatLiesClearOfAQuadThatChangesAndPaintsAnewWhatLiesOverIt) {
    Sheet wallpaper(glm::ivec2(16));
    Fill(wallpaper, 0);
    Sheet card(glm::ivec2(8));
    Fill(card, 1);
    // A coin that pulses, a label over it, a badge over the label but clear of the coin, a button elsewhere; the
    // panel under them all can scroll.
    const auto list = [&](float coinX, float panelY, float buttonX = 20) {
        DrawList result;
        result.Begin(size);
        result.Add(Rect(beyond, glm::u8vec4(255)), {&wallpaper, beyond, true});
        result.Add(Rect({{0, panelY}, {size.x, panelY + size.y / 2}}, {40, 0, 40, 160}), {nullptr, screen});
        result.Add(Rect({{coinX, 20}, {coinX + 30, 50}}, glm::u8vec4(200)), {&card, screen});
        result.Add(Rect({{20, 40}, {80, 70}}, {0, 120, 0, 180}), {nullptr, screen});
        result.Add(Rect({{70, 65}, {110, 95}}, {150, 150, 0, 220}), {&card, screen});
        result.Add(Rect({{buttonX, size.y - 60}, {buttonX + 100, size.y - 20}}, glm::u8vec4(180)), {&card, screen});
        return result;
    };
    const float rest = size.y / 2;
    struct Step {
        std::string what;
        DrawList list;
        std::size_t painted = 0;
    };
    const Step steps[] = {
        {"first", list(10, rest), 6},
        {"the coin pulses", list(11, rest), 6},
        {"it pulses on: all but it and what lies over it, and over that, is kept", list(12, rest), 6},
        {"and on", list(13, rest), 3},
        {"it rests", list(13, rest), 3},
        {"and stays out rather than have all painted again", list(13, rest), 3},
        {"the panel scrolls: all over it is painted", list(13, rest - 30), 6},
        {"it scrolls on, clear of the coin", list(13, rest - 60), 2},
        {"it scrolls under the coin, which must then be painted over it", list(13, 0), 6},
        {"and on", list(13, 10), 5},
        {"it comes to rest", list(13, 10), 4},
        {"too large a part to paint on every frame: all is kept anew", list(13, 10), 6},
        {"still", list(13, 10), 0},
        {"the button, last, moves", list(13, 10, 30), 6},
        {"and on", list(13, 10, 40), 1},
        {"it rests", list(13, 10, 40), 1},
        {"and is added to what is kept", list(13, 10, 40), 1},
        {"all still", list(13, 10, 40), 0},
        {"the panel moves on every other frame", list(13, 30, 40), 6},
        {"it rests", list(13, 30, 40), 4},
        {"it moves", list(13, 50, 40), 4},
        {"it rests, and the picture is not painted anew", list(13, 50, 40), 4},
        {"it moves", list(13, 70, 40), 4},
        {"it rests", list(13, 70, 40), 4},
        {"it rests on: painted anew", list(13, 70, 40), 6},
        {"still again", list(13, 70, 40), 0},
    };
    for (const auto& [what, drawn, painted] : steps) {
        EXPECT_TRUE(PaintsAsIfWhole(drawn)) << what;
        EXPECT_EQ(keeping.QuadsPainted(), painted) << what;
    }
}

// A clip rounds to whole pixels, so a quad clipped half a pixel short of another still reaches the column or row that
// the other begins in.
TEST_F(KeptCanvasTest, PaintsAnewWhatBeginsWhereTheClipOfAQuadThatChangesEndsHalfAPixelOn) {
    Sheet wallpaper(glm::ivec2(16));
    Fill(wallpaper, 0);
    const auto list = [&](std::uint8_t tint, bool isAcross) {
        DrawList result;
        result.Begin(size);
        result.Add(Rect(beyond, glm::u8vec4(255)), {&wallpaper, beyond, true});
        const Box clip = isAcross ? Box{{}, {100.5f, size.y}} : Box{{}, {size.x, 100.5f}};
        result.Add(Rect({{20, 20}, {200, 200}}, {tint, 0, 0, 255}), {nullptr, clip});
        const Box next = isAcross ? Box{{100.5f, 40}, {150, 150}} : Box{{40, 100.5f}, {150, 150}};
        result.Add(Rect(next, {0, 200, 0, 255}), {nullptr, screen});
        return result;
    };
    for (const bool isAcross : {true, false}) {
        EXPECT_TRUE(PaintsAsIfWhole(list(100, isAcross)));
        EXPECT_TRUE(PaintsAsIfWhole(list(100, isAcross)));
        EXPECT_TRUE(PaintsAsIfWhole(list(200, isAcross))) << (isAcross ? "across" : "up");
    }
}

// Lists that change a little from frame to frame, as screens do: quads move, turn, change colour, clip, sheet or
// greyness, come, go and swap places; now and then the screen changes size, the list stops covering it, a sheet is
// made anew at the same address, or a list is shown again until its successor is ready; and a run of the quads is a
// layer now and then, at rest or scaled and faded, which the painter mends where its quads change.
TEST_F(KeptCanvasTest, PaintsAsIfWholeThroughSmallChangesFromFrameToFrame) {
    Sheet wallpaper(glm::ivec2(16));
    Fill(wallpaper, 0);
    std::optional<Sheet> card(std::in_place, glm::ivec2(8));
    Fill(*card, 1);
    Sheet badge(glm::ivec2(8));
    Fill(badge, 3);
    struct Shape {
        Box box;
        float turn = 0.0f;
        glm::u8vec4 color{};
        int sheet = 0;  // none, `card` or `badge`
        Box clip;
        bool isGrey = false;
        bool isOpaque = false;
    };
    for (unsigned seed = 0; seed < 8; ++seed) {
        std::mt19937 random(seed);
        const auto any = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        // Whole pixels and halves, where rounding decides.
        const auto anyPlace = [&](int low, int high) { return static_cast<float>(any(low * 2, high * 2)) / 2.0f; };
        const auto anyClip = [&] {
            const Vec2 corner(anyPlace(-20, 250), anyPlace(-20, 450));
            return any(0, 2) == 0 ? Box{corner, corner + Vec2(anyPlace(20, 200), anyPlace(20, 300))} : screen;
        };
        const auto anyShape = [&] {
            const Vec2 corner(anyPlace(-40, 260), anyPlace(-40, 470));
            const int alpha = any(0, 3) == 0 ? 255 : any(40, 255);
            return Shape{.box = {corner, corner + Vec2(anyPlace(2, 150), anyPlace(2, 200))},
                         .turn = any(0, 4) == 0 ? static_cast<float>(any(-150, 150)) / 100.0f : 0.0f,
                         .color = {any(0, alpha), any(0, alpha), any(0, alpha), alpha},
                         .sheet = any(0, 2),
                         .clip = anyClip(),
                         .isGrey = any(0, 5) == 0,
                         .isOpaque = any(0, 7) == 0};
        };
        std::vector<Shape> shapes(static_cast<std::size_t>(any(2, 10)));
        std::ranges::generate(shapes, anyShape);
        Vec2 screenSize = size;
        bool covers = true;
        struct {
            bool isOn = false;
            std::size_t first = 0;
            std::size_t count = 0;
            float scale = 1.0f;
            float alpha = 1.0f;
        } layer;
        const int layerId = 0;
        const auto list = [&](const std::vector<Shape>& from) {
            DrawList result;
            result.Begin(screenSize);
            if (covers) {
                result.Add(Rect(beyond, glm::u8vec4(255)), {&wallpaper, beyond, true});
            }
            for (std::size_t index = 0; index < from.size(); ++index) {
                const Shape& shape = from[index];
                if (layer.isOn && index == layer.first) {
                    const Vec2 pivot = screenSize / 2.0f;
                    const Affine2 toShown{{layer.scale, 0}, {0, layer.scale}, pivot - pivot * layer.scale};
                    result.BeginLayer(&layerId, toShown, layer.alpha, {{}, screenSize});
                }
                DrawList::Quad quad = Rect(shape.box, shape.color);
                const Vec2 center = shape.box.Center();
                const glm::mat2 turn(std::cos(shape.turn), std::sin(shape.turn), -std::sin(shape.turn),
                                     std::cos(shape.turn));
                for (CanvasVertex& corner : quad) {
                    corner.position = center + turn * (corner.position - center);
                    corner.greyness = shape.isGrey ? 1.0f : 0.0f;
                }
                Sheet* const sheets[] = {nullptr, &*card, &badge};
                // Opaque only at full alpha, as the brush makes it: one that wrote less alpha would look otherwise
                // through a layer's picture than painted over what lies behind, which no quad of the game does.
                result.Add(quad, {sheets[shape.sheet], shape.clip, shape.isOpaque && shape.color.a == 255});
                if (layer.isOn && index + 1 == layer.first + layer.count) {
                    result.EndLayer();
                }
            }
            result.EndLayer();
            return result;
        };
        const auto change = [&](std::vector<Shape>& into) {
            Shape& shape = into[static_cast<std::size_t>(any(0, static_cast<int>(into.size()) - 1))];
            switch (any(0, 15)) {
                case 0:
                case 1: {
                    const Vec2 by(anyPlace(-4, 4), anyPlace(-4, 4));
                    shape.box = {shape.box.min + by, shape.box.max + by};
                    break;
                }
                case 2: shape.color.a = static_cast<std::uint8_t>(std::min(255, shape.color.a + 30)); break;
                case 3: into.insert(into.begin() + any(0, static_cast<int>(into.size())), anyShape()); break;
                case 4:
                    if (into.size() > 1) {
                        into.erase(into.begin() + (&shape - into.data()));
                    }
                    break;
                case 5: std::swap(shape, into.front()); break;
                case 6: shape.clip = anyClip(); break;
                case 7: shape.isGrey = !shape.isGrey; break;
                case 8: shape.sheet = (shape.sheet + 1) % 3; break;
                case 9: shape.turn += static_cast<float>(any(-30, 30)) / 100.0f; break;
                case 10: covers = any(0, 3) != 0; break;
                case 11: screenSize = any(0, 1) == 0 ? size : size - Vec2(any(1, 40), any(1, 80)); break;
                case 12:
                    card.reset();
                    card.emplace(glm::ivec2(8));
                    Fill(*card, any(0, 5));
                    break;
                case 13: layer.isOn = !layer.isOn; break;
                case 14:
                    layer.scale = any(0, 2) == 0 ? 1.0f : static_cast<float>(any(80, 105)) / 100.0f;
                    layer.alpha = any(0, 2) == 0 ? 1.0f : static_cast<float>(any(30, 99)) / 100.0f;
                    break;
                case 15:
                    layer.first = static_cast<std::size_t>(any(0, static_cast<int>(into.size()) - 1));
                    layer.count = static_cast<std::size_t>(any(1, static_cast<int>(into.size())));
                    break;
            }
        };
        // The driver may round a textured pixel one step apart in a picture of the painter's own and in the window,
        // even when the same quads are painted into both (seen with turned quads, and with grey ones).
        const int leeway = 1;
        for (int step = 0; step < 40; ++step) {
            for (int changes = any(0, 9) < 4 ? 0 : any(1, 2); changes > 0; --changes) {
                change(shapes);
            }
            const std::string what = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            if (any(0, 9) == 0) {
                std::vector<Shape> next = shapes;
                change(next);
                const DrawList successor = list(next);
                const bool prepares = any(0, 1) == 0;
                for (int held = any(1, 3); held > 0; --held) {
                    EXPECT_TRUE(PaintsAsIfWhole(list(shapes), &successor, leeway, prepares)) << what << ", held";
                }
                shapes = std::move(next);
            }
            EXPECT_TRUE(PaintsAsIfWhole(list(shapes), nullptr, leeway)) << what;
        }
    }
}

// A layer is painted into a picture of its own and laid over the rest: at rest exactly as its quads would be, and
// scaled and faded as one, its own quads not showing through each other; once painted, it costs one quad a frame.
TEST_F(KeptCanvasTest, ALayerLooksAsItsQuadsAtRestAndFadesAsOne) {
    const int layerId = 0;
    const auto list = [&](std::optional<Affine2> toShown, float alpha = 1.0f, float greenShift = 0.0f) {
        DrawList result;
        result.Begin(size);
        result.Add(Rect(beyond, {0, 0, 255, 255}), {nullptr, beyond, true});
        if (toShown) {
            result.BeginLayer(&layerId, *toShown, alpha, screen);
        }
        result.Add(Rect({{40, 40}, {140, 140}}, {255, 0, 0, 255}), {nullptr, screen, true});
        result.Add(Rect({{90 + greenShift, 90}, {190 + greenShift, 190}}, {0, 255, 0, 255}), {nullptr, screen, true});
        result.EndLayer();
        return result;
    };
    const auto painted = [&](const DrawList& drawn) {
        Gl::RenderTarget::Window(window.PixelSize()).Bind();
        keeping.Paint(drawn, Gl::RenderTarget::Window(size));
        return window.Capture();
    };
    const Picture plain = painted(list(std::nullopt));
    EXPECT_EQ(painted(list(Affine2{})).pixels, plain.pixels) << "at rest";
    EXPECT_EQ(painted(list(Affine2{})).pixels, plain.pixels) << "at rest, from its picture";
    EXPECT_EQ(keeping.QuadsPainted(), 2u) << "the screen and the picture";
    // A frame that shows this list while it prepares one in which the green square has moved leaves this picture
    // alone: mended for that list here, it would have to be mended back for this one.
    const DrawList moved = list(Affine2{}, 1.0f, 20.0f);
    EXPECT_TRUE(PaintsAsIfWhole(list(Affine2{}), &moved, 0, true));
    EXPECT_EQ(keeping.QuadsPainted(), 1u) << "preparing the next list: the picture alone, over the screen kept";
    EXPECT_TRUE(PaintsAsIfWhole(moved));
    // Gone for a frame, its picture's target is kept for the next, which samples it as that one is shown.
    EXPECT_TRUE(PaintsAsIfWhole(list(std::nullopt)));
    EXPECT_TRUE(PaintsAsIfWhole(list(Affine2{{0.87f, 0}, {0, 0.87f}, {3.3f, 2.7f}}, 0.5f))) << "from a target kept";

    // Half the size about the corner, at half its alpha: the red square now spans 20 to 70, the green one 45 to 95.
    const Picture faded = painted(list(Affine2{{0.5f, 0}, {0, 0.5f}, {}}, 0.5f));
    const auto at = [&](int x, int y) { return Vec3(faded.At(x, faded.size.y - 1 - y)); };
    const std::pair<IVec2, Vec3> probes[] = {{{30, 30}, {128, 0, 127}},  // red over blue
                                             {{60, 60}, {0, 128, 127}},  // green over blue, with no red through it
                                             {{85, 85}, {0, 128, 127}},
                                             {{120, 120}, {0, 0, 255}},  // where the squares were at rest
                                             {{10, 10}, {0, 0, 255}}};
    for (const auto& [point, expected] : probes) {
        EXPECT_LT(glm::distance(at(point.x, point.y), expected), 4) << point.x << ", " << point.y;
    }
}

// Grey quads are drawn by a program of their own: a batch that holds one, wherever in it, is drawn with it, and the
// plain quads beside it keep their colours.
TEST_F(KeptCanvasTest, TurnsGreyOnlyTheQuadsMarkedGrey) {
    Sheet card(glm::ivec2(8));
    Fill(card, 1);
    const auto column = [&](float left, bool isGrey) {
        DrawList::Quad quad = Rect({{left, 0}, {left + 60, size.y}}, glm::u8vec4(255));
        for (CanvasVertex& corner : quad) {
            corner.greyness = isGrey ? 1.0f : 0.0f;
        }
        return quad;
    };
    DrawList list;
    list.Begin(size);
    list.Add(column(0, false), {&card, screen});  // one batch: plain, then grey
    list.Add(column(60, true), {&card, screen});
    list.Add(column(180, false), {&card, beyond});  // a batch of its own, plain
    Gl::RenderTarget::Window(window.PixelSize()).Bind();
    Gl::Clear(glm::vec4(1, 0, 1, 1), false);
    keeping.Paint(list, Gl::RenderTarget::Window(size));
    const Picture painted = window.Capture();

    const auto greyest = [&](int left) {
        int spread = 0;
        for (int y = 0; y < painted.size.y; ++y) {
            for (int x = left + 2; x < left + 58; ++x) {
                const glm::ivec3 color(painted.At(x, y));
                spread = std::max({spread, std::abs(color.r - color.g), std::abs(color.g - color.b)});
            }
        }
        return spread;
    };
    EXPECT_LE(greyest(60), 1) << "grey";
    EXPECT_GT(greyest(0), 40) << "plain, beside it";
    EXPECT_GT(greyest(180), 40) << "plain, alone";
}

}  // namespace
}  // namespace Engine
