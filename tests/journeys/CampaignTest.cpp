/*
 * Plays the whole game from an empty start as a simple player would, one action for each look at
 * the screen. Glance takes a snapshot, records its windows, and clicks the button that Choose
 * prefers or, without one, solves the board. The test repeats this until the level number rises,
 * then checks the saved progress, the windows met on the way and the tutorials.
 */
#include "tests/support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

using Engine::Json;

constexpr int LevelsToWin = 63;  // all sixty, and on into the repeating ones
// With half a second after each glance this allows at least 300 s of game time for a level, and
// turns an endless wait into a failure that prints the state.
constexpr int MostGlancesAtOneLevel = 600;

/// A player who reads nothing, builds whatever the stars pay for, buys nothing and plays on.
struct CampaignTest : Testing::Journey {
    void Glance() {
        const Json state = game->State();
        for (const Json& window : state["windows"]) {
            seenWindows.insert(window["name"]);
        }
        if (const Json* button = Choose(state["buttons"])) {
            game->Click({(*button)["x"].get<float>(), (*button)["y"].get<float>()});
        } else if (state["gameState"] == "GamePlayingState" || state["scene"] == "TutorialGameplay") {
            game->Solve();
        }
        game->Wait(0.5);
    }

    // The result points into the given list, so the caller must keep its snapshot alive until the
    // click. Null means that nothing on the screen is wanted.
    const Json* Choose(const Json& buttons) {
        if (HasWindow("TutorialWindow")) {
            return buttons.empty() ? nullptr : &buttons.front();
        }
        const bool hasWork = Stars() > starsLeftOver && !seenWindows.contains("ContentFinishWindow");
        if (HasWindow("EarnStarsWindow")) {
            // This window says that the stars do not suffice. If it appears at 2 stars, 2 is
            // remembered, and the player goes on to levels until there are 3.
            starsLeftOver = Stars();
        }
        // Earlier wishes win, wherever their buttons stand in the list. While the task list is
        // open nothing asks for Close, so it is not shut before an item can be tapped.
        const std::string_view wishes[] = {"FinishSteps",
                                           "SkipRewardAnimations",
                                           "Continue",
                                           "GetRewardsButtonHandler",
                                           "BriefingWindow.Play",
                                           "Confirm",
                                           "TaskItem",
                                           "Reject",
                                           HasWindow("TasksWindow") ? "TaskItem" : "Close",
                                           hasWork ? "ShowTasksWindow" : "MainMenuWindow.Play"};
        for (const std::string_view wish : wishes) {
            for (const Json& button : buttons) {
                const std::string owner = button["owner"];
                const std::string action = button["action"];
                // A bare name matches any owner or any action, so Close fits every window, while
                // BriefingWindow.Play fits just that one.
                if (wish == owner || wish == action || wish == owner + "." + action) {
                    // A tapped task makes the remaining stars worth trying again, until the game
                    // refuses them.
                    starsLeftOver = wish == "TaskItem" ? 0 : starsLeftOver;
                    return &button;
                }
            }
        }
        return nullptr;
    }

    std::set<std::string> seenWindows;
    int starsLeftOver = 0;  // too few for the next task
};

TEST_F(CampaignTest, ANewPlayerWinsEveryLevelBuildsEveryLocationAndMeetsEveryTutorial) {
    Relaunch();
    for (int level = 0; level < LevelsToWin; ++level) {
        // Level() counts the wins from zero, so it equals the loop's number until that level is
        // won.
        for (int glances = 0; Level() == level; ++glances) {
            ASSERT_LT(glances, MostGlancesAtOneLevel) << "Stuck before level " << level + 1 << ": " << game->State();
            Glance();
        }
    }

    const Json progress = game->State()["progress"];
    EXPECT_EQ(progress["LocationProgressData"]["currentLocation"]["value"], 4);
    EXPECT_EQ(progress["LocationProgressData"]["builtItemsIndexes"].size(), 8u);
    EXPECT_THAT(seenWindows, testing::Contains("ContentFinishWindow"));
    EXPECT_EQ(Lives(), 5);
    using enum TutorialTypes;
    for (const TutorialTypes type : {GameplayBasics, Star_Use, StreakVictory, Booster_Freeze, Booster_Hint,
                                     Booster_PairAutoMerge, Prebooster_AddTime, Prebooster_Magnet}) {
        EXPECT_EQ(progress["TutorialProgressData"]["tutorialProgress"][Engine::EnumName(type)]["WasComplete"], true)
            << Engine::EnumName(type);
    }
}

}  // namespace
}  // namespace Quarn::Pellando
