#include "engine/host/Window.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "tests/support/BoardRig.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// The largest level, settled under a HUD, as the renderer's benchmark draws it.
class BoardScreens : public testing::TestWithParam<Engine::IVec2> {};

// Not a check: `scripts/screens` switches it on, for comparing the quality levels side by side.
TEST_P(BoardScreens, DISABLED_FullBoardAtEachQuality) {
    const Engine::IVec2 size = GetParam();
    const Engine::Window window("Screens", size, Engine::Window::Kind::Offscreen);
    Testing::BoardRig board({.screenSize = size});
    Engine::Template("Scenes/SampleHud").Instantiate(board.Scope());
    board.StartLevel(Testing::BoardRig::SixtyFourUnits);
    board.Settle();
    for (int quality = 0; quality < 3; ++quality) {
        board.Scope().Resolve<Engine::Renderer>().SetQualityLevel(quality, true);
        board.Step();
        board.runtime.Draw();
        Engine::WritePng(window.Capture(), std::filesystem::path(std::getenv("PELLANDO_SCREENS")) /
                                               fmt::format("board-{}x{}-quality{}.png", size.x, size.y, quality));
    }
    EXPECT_EQ(board.log.Errors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardScreens, testing::Values(Engine::IVec2(540, 960), Engine::IVec2(768, 1024)),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

}  // namespace
