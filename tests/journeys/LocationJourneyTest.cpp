#include "tests/support/Journey.h"

#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

struct LocationJourney : Testing::Journey {
    /// Pays for the lowest task of the list, and waits for the menu to return.
    void BuildOne() {
        Tap("ShowTasksWindow");
        game->Wait(3);  // the last task is ticked off, and new ones come in
        Tap("TaskItem.OnClick");
        Await([&] { return !HasWindow("MainMenuWindow"); }, "the build");
        AwaitWindow("MainMenuWindow");
    }

    Engine::Json Built() { return game->State()["progress"]["LocationProgressData"]["builtItemsIndexes"]; }
};

TEST_F(LocationJourney, ATaskThatIsTooDearLeadsToALevelWhoseStarPaysForIt) {
    Start({});
    Tap("ShowTasksWindow");
    Tap("TaskItem.OnClick");
    AwaitWindow("EarnStarsWindow");
    Picture("earn-stars");
    EXPECT_FALSE(HasWindow("TasksWindow"));
    Tap("Close");
    Tap("TaskItem.OnClick");
    EXPECT_TRUE(Built().empty());

    Tap("EarnStarsWindow.Confirm");
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    EXPECT_FALSE(HasWindow("LocationsWindow") || HasWindow("CommonHUDWindow") || HasWindow("TasksWindow"));
    WinLevel();
    ASSERT_EQ(Stars(), 1);
    game->Wait(3);
    Picture("menu");

    BuildOne();
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Built(), Engine::Json({0}));
    Tap("ShowTasksWindow");
    game->Wait(3);
    Picture("tasks");
    EXPECT_TRUE(Shows("13%"));
    EXPECT_TRUE(Shows("Build the towers"));
    EXPECT_FALSE(Shows("Fly the flags")) << "they need the towers";
}

TEST_F(LocationJourney, QuittingWhileTheStarsFlyKeepsThePaymentAndTheItemTogether) {
    Start({.stars = 3});
    Tap("ShowTasksWindow");
    Tap("TaskItem.OnClick");
    ASSERT_TRUE(HasWindow("TasksWindow"));
    EXPECT_EQ(Stars(), 2);
    EXPECT_EQ(Built(), Engine::Json({0}));

    Relaunch();
    Tap("ShowTasksWindow");
    EXPECT_EQ(Stars(), 2);
    EXPECT_FALSE(Shows("Rebuild the keep"));
    EXPECT_TRUE(Shows("Fill the moat"));
}

}  // namespace
}  // namespace Quarn::Pellando
