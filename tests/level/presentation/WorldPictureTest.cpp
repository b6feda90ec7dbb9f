/*
 * Renders a small scene offscreen at each quality level and judges the result by the colours of
 * single pixels. Most tests call `Draw`, change one thing, call `Draw` again and compare the same
 * world points through `ColorAt`. The fixture applies the quality level before the test body runs,
 * so a test may still replace the pipeline. Comparisons mostly leave a margin, such as 60 steps of
 * red, and ask for exact equality where nothing may change.
 */
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "level/presentation/quality/QualityLevelApplier.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace Quarn::Pellando {
namespace {

using Engine::Picture;
using Engine::Vec3;

// With a height of 0.5 and a radius of 0.5, both balls just touch the floor at height 0.
constexpr Vec3 Left{-1.2f, 0.5f, 0};
constexpr Vec3 Right{1.2f, 0.5f, 0};
constexpr float Radius = 0.5f;

/// Draws two red balls on a grey floor, from above, and reads the pixels.
class WorldPicture : public testing::TestWithParam<QualityLevel> {
protected:
    WorldPicture() {
        // The provider has to be bound before the applier is created and told the level, since the
        // pipelines come from it.
        engine.Scope().BindInstance(
            engine.Service<Engine::Resources>().Load<PipelineAssetProvider>("Configs/PipelineAssetProvider"));
        engine.Scope().Create<QualityLevelApplier>()->SetLevel(GetParam(), false);
    }

    Picture Draw() {
        // The step comes first, so that changes made by the test reach the scene before it is
        // drawn. Errors logged up to then fail the test even if the picture looks right.
        engine.Step();
        engine.runtime.Draw();
        EXPECT_EQ(engine.log.Errors(), std::vector<std::string>());
        return window.Capture();
    }

    glm::ivec3 ColorAt(const Picture& picture, Vec3 worldPoint) {
        const Engine::IVec2 pixel = Engine::Camera::Main(renderer).WorldToScreenPoint(worldPoint);
        // Screen points count upwards from the bottom and picture rows downwards from the top. In
        // a picture 960 high, y = 0 is row 959.
        return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    }

    // The window is declared before the engine, so it exists when the engine is built and is
    // destroyed after it.
    Engine::Window window{"Test", {540, 960}, Engine::Window::Kind::Offscreen};
    Testing::TestEngine engine;
    Engine::Renderer& renderer = engine.Scope().Resolve<Engine::Renderer>();
    Engine::Object& scene = Engine::Template("Scenes/TwoBalls").Instantiate(engine.Root());
};

TEST_P(WorldPicture, OutlinesTheObjectOnTheOutlineLayerAllRoundAndNothingElse) {
    const Picture plain = Draw();
    scene.Find("Left")->SetLayer("Outline");
    const Picture outlined = Draw();

    // Steps of 0.4 give 16 directions, from 0 to 6.0. Each point lies 0.015 outside the ball,
    // where only an outline can add red.
    for (float angle = 0; angle < glm::two_pi<float>(); angle += 0.4f) {
        const Vec3 beside = Vec3(std::cos(angle), 0, std::sin(angle)) * (Radius + 0.015f);
        EXPECT_GT(ColorAt(outlined, Left + beside).r, ColorAt(plain, Left + beside).r + 60) << angle;
        EXPECT_EQ(ColorAt(outlined, Right + beside), ColorAt(plain, Right + beside)) << angle;
    }
    EXPECT_EQ(ColorAt(outlined, Left), ColorAt(plain, Left));
    EXPECT_EQ(ColorAt(outlined, Vec3(0)), ColorAt(plain, Vec3(0)));
}

TEST_P(WorldPicture, DrawsAllOfTheGlowOverTheBackground) {
    // At z = 4.2 the ball has left the floor, so its glow falls on the bare background, where no
    // other object is drawn.
    const Vec3 offTheFloor(Left.x, Left.y, 4.2f);
    scene.Find("Left")->SetPosition(offTheFloor);
    const Picture plain = Draw();
    scene.Find("Left")->SetLayer("Outline");
    const Picture outlined = Draw();

    const Vec3 inTheGlow = offTheFloor + Vec3(0, 0, Radius + 0.06f);  // a few pixels clear of every object's box
    EXPECT_GT(ColorAt(outlined, inTheGlow).r, ColorAt(plain, inTheGlow).r + 40);
}

TEST_P(WorldPicture, UsesDepthToLeaveHiddenObjectsWithoutAnOutline) {
    renderer.SetPipeline(*engine.Service<Engine::Resources>().Load<Engine::RenderPipeline>("Data/OutlineWithDepth"));
    // At a height of -2 the ball lies below the floor, which hides it from the camera above. Its
    // outline must then stay away, although it is on the same layer as the left one.
    scene.Find("Right")->SetPosition({Right.x, -2, Right.z});
    const Picture plain = Draw();
    scene.Find("Left")->SetLayer("Outline");
    scene.Find("Right")->SetLayer("Outline");
    const Picture outlined = Draw();

    const Vec3 beside(Radius + 0.015f, 0, 0);
    EXPECT_GT(ColorAt(outlined, Left + beside).r, ColorAt(plain, Left + beside).r + 60);
    EXPECT_EQ(ColorAt(outlined, Left), ColorAt(plain, Left));
    EXPECT_EQ(ColorAt(outlined, Right + beside), ColorAt(plain, Right + beside));
}

TEST_P(WorldPicture, DrawsABillboardAwayFromEveryObject) {
    const Vec3 overTheBackground(1.8f, 1, 4.5f);
    const Picture plain = Draw();
    // The subscription must live until the second `Draw`, because the billboard is added anew each
    // time a frame is collected.
    const Engine::Subscription adding = renderer.Collecting.Subscribe([&](Engine::RenderFrame& frame) {
        frame.billboards.push_back({.image = "Art/Effects/dot",
                                    .origin = overTheBackground,
                                    .xAxis = {0.4f, 0},
                                    .yAxis = {0, 0.4f},
                                    .color = Engine::Color{1, 1, 1, 1}});
    });
    const Picture withIt = Draw();

    EXPECT_GT(ColorAt(withIt, overTheBackground).r, ColorAt(plain, overTheBackground).r + 100);
}

TEST_P(WorldPicture, HasShadowsAboveTheLowestQualityAndSmoothEdgesAtTheBest) {
    const Picture picture = Draw();
    const int floor = ColorAt(picture, Vec3(0, 0, 2)).g;
    // This point lies about 0.56 from the middle of the ball, just outside its radius of 0.5, on
    // the side where the shadow falls.
    const int awayFromLight = ColorAt(picture, Right + Vec3(0.36f, 0, -0.43f)).g;
    std::set<int> shadesOnEdge;
    // Walks along the edge of the floor at x = 2.5. Dividing by 16 merges nearly equal greens, so
    // a hard edge gives at most two shades, floor and background, and only blended pixels add a
    // third.
    for (float z = -2; z < 2; z += 0.01f) {
        shadesOnEdge.insert(ColorAt(picture, {2.5f, 0, z}).g / 16);
    }

    EXPECT_GT(ColorAt(picture, Right).r, 200);
    EXPECT_EQ(ColorAt(picture, {0, 0, 4.5f}), glm::ivec3(0, 0, 255));
    // The comparison holds both ways: Low must show no shadow here, and the other levels must show
    // one.
    EXPECT_EQ(awayFromLight < floor - 15, GetParam() != QualityLevel::Low) << awayFromLight << " against " << floor;
    EXPECT_EQ(shadesOnEdge.size() > 2, GetParam() == QualityLevel::High);
}

TEST_P(WorldPicture, CastsAShadowThatSlidesAlongTheLightAndFadesAsItsCasterRises) {
    if (GetParam() == QualityLevel::Low) {
        GTEST_SKIP() << "no shadows";
    }
    const Vec3 slide(0.3f, 0, -0.36f);  // the key light of `Prefabs/Core/Lights`, for each unit of height
    const Vec3 underResting = Right + Vec3(0.36f, 0, -0.43f);
    const Picture resting = Draw();

    constexpr float Raised = 2.5f;
    scene.Find("Right")->SetPosition(Right + Vec3(0, Raised, 0));
    const Picture raised = Draw();
    // The middle of the raised ball is 2.5 + 0.5 = 3 above the floor, so its shadow shifts by 0.9
    // and -1.08, to x = 2.1 and z = -1.08.
    const Vec3 underRaised = Vec3(Right.x, 0, Right.z) + slide * (Raised + Right.y);
    const int floor = ColorAt(raised, Vec3(0, 0, 2)).g;

    EXPECT_EQ(ColorAt(resting, Vec3(0, 0, 2)).g, floor) << "the floor casts none on itself";
    // The spot that was dark under the resting ball is lit again, so the shadow has moved and not
    // merely grown.
    EXPECT_GT(ColorAt(raised, underResting).g, ColorAt(resting, underResting).g + 15);
    EXPECT_LT(ColorAt(raised, underRaised).g, floor - 5);
    EXPECT_GT(ColorAt(raised, underRaised).g, ColorAt(resting, underResting).g + 5) << "fainter, up there";
}

TEST_P(WorldPicture, LaysNoShadowOverTheBackgroundBesideTheFloor) {
    // From a height of 1.5 the shadow shifts by 0.45 and -0.54 and would centre on x = 2.75. The
    // points below lie around that place, where the background must keep its exact blue.
    const Vec3 overTheEdge(2.3f, 1.5f, 0);  // its shadow slides off the floor, which ends at 2.5
    scene.Find("Right")->SetPosition(overTheEdge);
    const Picture picture = Draw();

    for (const Vec3 beside : {Vec3(2.6f, 0, -0.5f), Vec3(2.8f, 0, -0.55f), Vec3(3.0f, 0, -0.6f)}) {
        EXPECT_EQ(ColorAt(picture, beside), glm::ivec3(0, 0, 255)) << beside.x;
    }
}

TEST_P(WorldPicture, LaysNoShadowWithoutAFloor) {
    // The ball still casts its shadow, but there is nothing left for it to fall on.
    scene.Find("Floor")->SetActive(false);
    const Picture picture = Draw();

    EXPECT_EQ(ColorAt(picture, Right + Vec3(0.36f, 0, -0.43f)), glm::ivec3(0, 0, 255)) << "where its shadow would lie";
}

// The floor is drawn once and kept while it stays still: a change to anything that it is drawn with shows in the
// next frame just as a renderer that had kept nothing would show it.
TEST_P(WorldPicture, ShowsAChangeToWhatStaysStillInTheNextFrame) {
    // The subscriber writes these values into every collected frame, so a change only has to
    // assign a variable and the next `Draw` shows it.
    Engine::Color background{0, 0, 1, 1};
    std::string backdrop;
    float shade = 0;
    Engine::Color keyColor{0.88f, 0.84f, 0.76f, 1};
    const Engine::Subscription overriding = renderer.Collecting.Subscribe([&](Engine::RenderFrame& frame) {
        frame.background = background;
        frame.backdrop = backdrop;
        frame.backdropShade = shade;
        frame.lighting.keyColor = keyColor;
    });
    Engine::Object& floor = *scene.Find("Floor");
    Engine::Screen& screen = engine.Scope().Resolve<Engine::Screen>();
    // The changes add up and none is undone, so their order matters: a darker backdrop can only
    // show once there is a backdrop.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"the floor moves",
         [&] {
             floor.SetPosition({0.6f, -0.1f, 0.3f});
         }},
        {"the floor turns", [&] { floor.SetRotation(glm::angleAxis(0.3f, Vec3(0, 1, 0))); }},
        {"the camera moves",
         [&] {
             scene.Find("Camera")->SetPosition({0.4f, 9, -0.5f});
         }},
        {"the light changes",
         [&] {
             keyColor = Engine::Color{0.5f, 0.6f, 0.9f, 1};
         }},
        {"the background changes",
         [&] {
             background = Engine::Color{0.2f, 0.6f, 0.2f, 1};
         }},
        {"a backdrop comes", [&] { backdrop = "Art/Backdrops/Castle"; }},
        {"the backdrop darkens", [&] { shade = 0.5f; }},
        {"the window narrows",
         [&] {
             window.Resize({432, 960});
             // The window and the engine's screen are resized together, so that the engine lays
             // out its picture for the new size.
             screen.Resize(window.PixelSize());
         }},
    };
    // Returns -1 for pictures of different sizes, which counts as a change below but never as
    // equal. The loop runs over the first picture before the sizes are compared, so the first must
    // not be the larger one: after the narrowing, `fresh` is the smaller and goes first.
    const auto differing = [](const Picture& one, const Picture& other) {
        int pixels = 0;
        for (std::size_t index = 0; index < one.pixels.size(); ++index) {
            pixels += glm::ivec3(one.pixels[index]) != glm::ivec3(other.pixels[index]) ? 1 : 0;
        }
        return one.size == other.size ? pixels : -1;
    };
    Picture before = Draw();
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        const Picture next = Draw();
        renderer.SetQualityLevel(renderer.QualityLevel(), true);  // lets go of all that the renderer kept
        const Picture fresh = Draw();
        // Without this check, a change that had no visible effect would pass the comparison below
        // for free.
        EXPECT_NE(differing(fresh, before), 0) << "the change shows";
        // `next` was drawn with whatever the renderer had kept, and `fresh` with nothing kept. A
        // single different pixel means that something kept was out of date.
        EXPECT_EQ(differing(next, fresh), 0);
        before = fresh;
    }
}

// Each test runs three times, and the name of the level becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(Quality, WorldPicture,
                         testing::Values(QualityLevel::Low, QualityLevel::Medium, QualityLevel::High),
                         [](const auto& test) { return Engine::EnumName(test.param); });

}  // namespace
}  // namespace Quarn::Pellando
