#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "foundation/signals/SimulationSignals.h"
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

}  // namespace
}  // namespace Quarn::Pellando
