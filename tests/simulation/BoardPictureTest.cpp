#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/SimulationView.h"
#include "simulation/effects/VfxObject.h"
#include "simulation/merge/MergeComponents.h"
#include "tests/support/BoardRig.h"
#include "tests/support/ReferencePictures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

// Small, for the references are kept with the code; a toy is still some 25 pixels across.
constexpr Engine::IVec2 Size{180, 320};
constexpr const char* FortyToys = "Data/FortyToys";

/// The board as the game draws it, each picture from a fixed seed on a board at rest, against its reference.
class BoardPicture : public testing::Test {
protected:
    Engine::Picture Draw(int quality) {
        board.Scope().Resolve<Engine::Renderer>().SetQualityLevel(quality, false);
        board.Step();
        board.runtime.Draw();
        EXPECT_EQ(board.log.Errors(), std::vector<std::string>());
        return window.Capture();
    }

    Engine::Window window{"Test", Size, Engine::Window::Kind::Offscreen};
    Testing::BoardRig board{{.screenSize = Size}};
};

TEST_F(BoardPicture, AFullBoardAtEachQuality) {
    board.StartLevel(FortyToys);
    ASSERT_TRUE(board.Settle());
    for (int quality = 0; quality < 3; ++quality) {
        EXPECT_TRUE(Testing::LooksLikeReference(Draw(quality), fmt::format("board-quality{}", quality)));
    }
}

TEST_F(BoardPicture, AMergeBurstsInSparksAndStars) {
    board.LoadLevel(FortyToys);
    // Twins that touch while one's merge window is open, and two toys beside them that catch the light of the burst.
    board.Place(5, -1.5f, 1.5f);
    board.Place(6, 1.8f, -1);
    const Engine::Entity opener = board.Place(4, -0.45f, 0);
    board.world.Add(opener, EnableMergeEffectComponent{0.5f});
    board.Place(4, 0.45f, 0);
    const auto& merges = board.Record<UnitsMergeSignal>();
    for (int frame = 0; frame < 120 && merges.empty(); ++frame) {
        board.Step();
    }
    ASSERT_EQ(merges.size(), 1u);
    board.Wait(0.15);
    EXPECT_TRUE(Testing::LooksLikeReference(Draw(1), "board-merge"));
}

// The burst lights the board around the new toy, but the toy itself is seen as it is from its first frame.
TEST(MergeBurst, ShowsTheNewToyThroughIt) {
    constexpr Engine::IVec2 Screen{540, 960};  // where a toy is some 75 pixels across
    Engine::Window window{"Test", Screen, Engine::Window::Kind::Offscreen};
    Testing::BoardRig board{{.screenSize = Screen}};
    board.LoadLevel(FortyToys);
    const Engine::Entity opener = board.Place(4, -0.45f, 0);
    board.world.Add(opener, EnableMergeEffectComponent{0.5f});
    board.Place(4, 0.45f, 0);
    const auto& merges = board.Record<UnitsMergeSignal>();
    for (int frame = 0; frame < 120 && merges.empty(); ++frame) {
        board.Step();
    }
    ASSERT_EQ(merges.size(), 1u);

    const Engine::Object& scene = board.Scope().Resolve<Engine::Scene>().Root();
    const auto draw = [&](bool withBursts) {
        if (!withBursts) {
            // Out of sight until the board places them again in the next frame.
            for (VfxObject* burst : scene.GetComponentsInChildren<VfxObject>()) {
                burst->GetObject().SetPosition({0, -100, 0});
            }
        }
        board.runtime.Draw();
        return window.Capture();
    };
    for (int frame = 0; frame < 24; frame += 3) {
        SCOPED_TRACE(frame);
        board.Step(frame == 0 ? 0 : 3);
        ASSERT_EQ(board.Units().size(), 1u);
        ASSERT_FALSE(scene.GetComponentsInChildren<VfxObject>().empty());
        const Engine::Picture seen = draw(true);
        const Engine::Picture bare = draw(false);
        // The middle of the toy, 11 pixels square.
        const Engine::IVec2 middle(board.ScreenPointOf(DrawnBoardPose(board.world, board.Units()[0]).position));
        float difference = 0;
        int pixels = 0;
        for (int y = -5; y <= 5; ++y) {
            for (int x = -5; x <= 5; ++x) {
                const auto at = [&](const Engine::Picture& picture) {
                    return Engine::Vec3(picture.At(middle.x + x, Screen.y - 1 - middle.y + y));
                };
                const Engine::Vec3 change = glm::abs(at(seen) - at(bare));
                difference += (change.r + change.g + change.b) / 3;
                ++pixels;
            }
        }
        EXPECT_LT(difference / static_cast<float>(pixels), 20) << "levels of 255, on average";
    }
}

}  // namespace
}  // namespace Quarn::Pellando
