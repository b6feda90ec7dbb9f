#include "tests/screens/ToySheets.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

// Not checks: `scripts/screens` switches them on, for the contact sheets of the toys and the README's pictures.
TEST(Screens, DISABLED_ToySheets) {
    Testing::WriteToySheets(std::getenv("PELLANDO_SCREENS"));
}

struct ScreensForTheReadme : Testing::Journey {};

TEST_F(ScreensForTheReadme, DISABLED_AMenuALevelAndAWin) {
    Start({.level = 27, .coins = 1840, .stars = 2, .location = 2, .builtItems = {0, 1, 2, 3, 4, 5}});
    game->Wait(2);
    Picture("readme-menu");

    StartLevel();
    game->Wait(1);
    game->Solve(4);
    game->Wait(0.2);
    Picture("readme-level");

    game->Solve();
    AwaitWindow("LevelCompleteWindow");
    game->WaitUntil([&] { return CanTap("LevelCompleteWindow.Continue"); }, 15);
    game->Wait(0.5);
    Picture("readme-win");
}

// A level's board seven seconds after Play, as the player counts the levels.
struct ScreensOfBoards : Testing::Journey, testing::WithParamInterface<int> {};

TEST_P(ScreensOfBoards, DISABLED_SettledBoard) {
    Start({.level = GetParam() - 1});
    StartLevel();
    game->Wait(7);
    Picture(fmt::format("board-level-{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensOfBoards, testing::Values(1, 14, 21, 22, 23),
                         [](const auto& level) { return fmt::format("Level{}", level.param); });

// The praise for a combo as it rises over the board.
struct ScreensOfCombo : Testing::Journey {};

TEST_F(ScreensOfCombo, DISABLED_PraiseOverTheBoard) {
    Start({.level = 14});
    StartLevel();
    game->Wait(1);
    game->Solve(3);
    game->WaitUntil([&] { return Shows("Great!"); }, 2);
    game->Wait(0.3);
    Picture("combo-praise");
}
