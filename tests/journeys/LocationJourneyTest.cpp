/*
 * Follows a player who spends stars on the items of a location, from the task list through the
 * chest of a finished location to the next one. The tests tap through the windows like a player,
 * but also resolve services of the running game to set resources, measure buttons and watch window
 * states frame by frame. Built items are read from the progress in the game's state, as a list of
 * item indexes. Several tests start with all eight items of the first location built, which leaves
 * its chest still to be opened.
 */
#include "engine/canvas/Text.h"
#include "foundation/input/UiInputToggler.h"
#include "meta/rewards/GameRewardsToAnimateAtMenu.h"
#include "profile/counters/ResourcesProgressData.h"
#include "tests/support/Journey.h"
#include "ui/windows/flying/GameRewardsAtMenuAnimator.h"
#include "ui/windows/menu/MainMenuWindow.h"
#include "ui/windows/rewards/GetRewardsWindow.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

struct LocationJourney : Testing::Journey {
    Engine::Json Built() { return game->State()["progress"]["LocationProgressData"]["builtItemsIndexes"]; }
};

TEST_F(LocationJourney, TheMenuButtonsNeverOverlapWhileTheyComeAndGo) {
    Start({.level = 2});
    // Gives an empty box while there is no main menu, so that such frames can't count as an
    // overlap.
    const auto button = [&](const char* path) {
        const auto* menu = game->Resolve<Velto::GUI::WindowsContainer>().TryGetWindow<MainMenuWindow>();
        return menu ? menu->GetObject().Find(path)->GetComponent<Engine::RectTransform>()->ScreenBounds()
                    : Engine::Box{};
    };
    // Steps single frames, 60 to a second, because an overlap might last for just one of them. The
    // result is the number of bad frames: 3 seconds check 180 frames, and the picture is taken at
    // frame 12, a fifth of a second in.
    const auto overlapsFor = [&](double seconds, const std::string& picture) {
        int frames = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game->Step();
            const Engine::Box play = button("SafeArea/Left/Play");
            const Engine::Box build = button("SafeArea/Right/Tasks");
            if (frame == 12) {
                Picture(picture);
            }
            // Play sits on the left, so the two collide once its right edge passes the left edge
            // of the tasks button. Only x is compared; the condition adds 1 or 0.
            frames += play.max.x > build.min.x && !play.IsEmpty() && !build.IsEmpty();
        }
        return frames;
    };
    StartLevel();
    game->Solve();
    Tap("LevelCompleteWindow.SkipRewardAnimations");
    game->Click(*FindButton("LevelCompleteWindow.Continue"));
    EXPECT_EQ(overlapsFor(3, "menu-returning"), 0);
    game->Click(*FindButton("MainMenuWindow.Play"));
    EXPECT_EQ(overlapsFor(1, "menu-leaving"), 0);
}

TEST_F(LocationJourney, ATaskThatIsTooDearLeadsToALevelWhoseStarPaysForIt) {
    Start({});
    Tap("ShowTasksWindow");
    Tap("TaskItem.OnClick");
    AwaitWindow("EarnStarsWindow");
    Picture("earn-stars");
    EXPECT_FALSE(HasWindow("TasksWindow"));
    Tap("Close");
    // A second try after the refusal must end at EarnStarsWindow again, which the Confirm below
    // relies on.
    Tap("TaskItem.OnClick");
    EXPECT_TRUE(Built().empty());

    Tap("EarnStarsWindow.Confirm");
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    EXPECT_FALSE(HasWindow("LocationsWindow") || HasWindow("CommonHUDWindow") || HasWindow("TasksWindow"));
    WinLevel();
    // An assertion, since the build below needs exactly this star to end at 0.
    ASSERT_EQ(Stars(), 1);
    game->Wait(3);
    Picture("menu");

    BuildOne();
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Built(), Engine::Json({0}));
    Tap("ShowTasksWindow");
    game->Wait(3);
    Picture("tasks");
    // One item of eight is 12.5%, shown rounded up.
    EXPECT_TRUE(Shows("13%"));
    EXPECT_TRUE(Shows("Build the towers"));
    EXPECT_FALSE(Shows("Fly the flags")) << "they need the towers";
}

TEST_F(LocationJourney, QuittingWhileTheStarsFlyKeepsThePaymentAndTheItemTogether) {
    Start({.stars = 3});
    Tap("ShowTasksWindow");
    Tap("TaskItem.OnClick");
    // The list is still open here, so the star is already paid and the item already recorded
    // before the animation is over. That is what makes the relaunch below a fair test.
    ASSERT_TRUE(HasWindow("TasksWindow"));
    EXPECT_EQ(Stars(), 2);
    EXPECT_EQ(Built(), Engine::Json({0}));

    Relaunch();
    Tap("ShowTasksWindow");
    EXPECT_EQ(Stars(), 2);
    EXPECT_FALSE(Shows("Rebuild the keep"));
    EXPECT_TRUE(Shows("Fill the moat"));
}

TEST_F(LocationJourney, SixtyStarsBuildAllFiveLocationsAndEveryChestPays) {
    constexpr int ItemsInALocation = 8;
    // The level won next adds the sixtieth star. The 40 items of the five locations cost exactly
    // 60, so the count must end at 0.
    Start({.stars = 59});
    StartLevel();
    WinLevel();
    // Read after the win, so that the level's own reward stays out of the sum of the chests.
    const int coinsBefore = Coins();

    for (const std::string place : {"castle", "hotel", "pool", "playroom", "courtyard"}) {
        SCOPED_TRACE(place);
        game->Wait(3);
        Picture("location-" + place + "-bare");
        for (int item = 0; item < ItemsInALocation; ++item) {
            BuildOne();
        }
        EXPECT_EQ(Built().size(), ItemsInALocation);

        AwaitWindow("GetRewardsWindow");
        // The first tap opens the chest and the second takes what is in it.
        Tap("Take");
        Tap("Take");
        const bool isLast = place == "courtyard";
        AwaitWindow(isLast ? "ContentFinishWindow" : "NextLocationWindow");
        if (isLast) {
            Tap("Close");
            Tap("ShowTasksWindow");
            EXPECT_TRUE(HasWindow("ContentFinishWindow")) << "nothing is for sale during the finale";
            Tap("Close");
        }
        game->Wait(6);  // everything goes up once more
        Picture("location-" + place + "-finished");
        if (!isLast) {
            // A click on the finished location moves on to the next, whose list of built items
            // starts empty.
            game->Click({100, 400});
            AwaitWindow("MainMenuWindow");
            EXPECT_TRUE(Built().empty());
        }
    }

    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Coins(), coinsBefore + 200 + 300 + 400 + 500 + 1000);
    // The player starts with 3 and the chests bring 7 in all, which makes 10.
    EXPECT_EQ(Helpers("Freeze"), 3 + 2 + 2 + 3);
    Tap("ShowTasksWindow");
    EXPECT_TRUE(HasWindow("ContentFinishWindow"));
}

TEST_F(LocationJourney, ATaskListClosedWhileItsFullBarFillsStillBringsTheChest) {
    Start({.builtItems = {0, 1, 2, 3, 4, 5, 6, 7}});
    Tap("ShowTasksWindow");
    // Closed at once, before the chest has come; the list must stay closed and the chest must come
    // without it.
    Tap("TasksWindow.Close");
    game->Wait(2);
    EXPECT_FALSE(HasWindow("TasksWindow"));
    EXPECT_TRUE(HasWindow("GetRewardsWindow"));
    const int coins = Coins();
    Tap("Take");
    Tap("Take");
    AwaitWindow("NextLocationWindow");
    EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(LocationJourney, TheChestsRewardsFlyOnceItsWindowHasClosed) {
    Start({.builtItems = {0, 1, 2, 3, 4, 5, 6, 7}});
    Tap("ShowTasksWindow");
    AwaitWindow("GetRewardsWindow");
    const int coins = Coins();
    const auto& input = game->Resolve<UiInputToggler>();
    const Engine::Handle<GetRewardsWindow> chest =
        game->Resolve<Velto::GUI::WindowsContainer>().TryGetWindow<GetRewardsWindow>();
    Tap("Take");
    Tap("Take");
    // The handle is tested first, so a window that is gone counts as being in no state, and the
    // loop below ends instead of reading it.
    const auto stateIs = [&](Velto::GUI::WindowState state) { return chest && chest->CurrentState() == state; };
    ASSERT_TRUE(game->WaitUntil([&] { return stateIs(Velto::GUI::WindowState::Closing); }, 10));
    int fadingFrames = 0;
    // Looks at the input once a frame for as long as the window fades. Input that is switched off
    // is the sign that icons are flying.
    for (; stateIs(Velto::GUI::WindowState::Closing); ++fadingFrames) {
        ASSERT_TRUE(input.IsEnabled()) << "no icon should fly while the chest fades";
        game->Wait(1.0 / 60);
    }
    // Without this, a window that vanished at once would pass with next to nothing checked.
    EXPECT_GT(fadingFrames, 1);
    EXPECT_FALSE(input.IsEnabled()) << "the icons fly once it has closed";
    Await([&] { return Shows(std::to_string(coins + 200)); }, "the coins to land");
}

TEST_F(LocationJourney, AResourceWithoutAFlyInIsReportedForEachOfItsLookups) {
    Start({});
    // The recorder has to exist before the lookups, or their warnings would go unheard. The whole
    // list is compared, so repeats and order count too.
    Engine::Log::Recorder log;
    auto& queue = game->Resolve<GameRewardsToAnimateAtMenu>();
    queue.SetRewardType(RewardEventType::Level);
    queue.AddReward(ResourceType::ExtraEnergy, 2);
    const auto animator = game->Resolve<GameRewardsAtMenuAnimator::Factory>().Create();
    animator->SetupAnimation();
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"AnimationDuration not found for ExtraEnergy",
                                                        "AnimationDuration not found for ExtraEnergy",
                                                        "MovingObjectAnimator not found for ExtraEnergy",
                                                        "AnimationDuration not found for ExtraEnergy"}));
}

TEST_F(LocationJourney, ALocationPastTheLastAndItemsThatItLacksAreSetRightWithAWarningEach) {
    // Locations run from 0 to 4, so 9 becomes 4. Of the items only 0 is kept, and the one built
    // next makes two. Three values are wrong, yet two warnings are expected: one for the location
    // and one for the list of items.
    Start({.stars = 10, .location = 9, .builtItems = {-1, 0, 99}});
    BuildOne();
    EXPECT_EQ(Stored("/LocationProgressData/currentLocation/value"), 4);
    // Asserted, because the next line reads the first element.
    ASSERT_EQ(Built().size(), 2u);
    EXPECT_EQ(Built()[0], 0);
    const auto warnings = game->Warnings();
    EXPECT_EQ(std::ranges::count_if(warnings,
                                    [](const std::string& warning) {
                                        return warning.starts_with("The progress section LocationProgressData");
                                    }),
              2);
}

TEST_F(LocationJourney, TheBadgeCountsTheTasksThatTheStarsPayFor) {
    // Left in the hotel: two tasks for one star and one for two.
    Start({.location = 1, .builtItems = {0, 99}});
    const auto& menu = *game->Resolve<Velto::GUI::WindowsContainer>().TryGetWindow<MainMenuWindow>();
    const Engine::Object& badge = *menu.GetObject().Find("Badge");
    // Zero comes last, after the badge has been visible, to show that it also hides again.
    for (const auto& [stars, count] : {std::pair{1, "2"}, {2, "3"}, {0, ""}}) {
        game->Resolve<ResourcesProgressData>().SetValue(ResourceType::Star, stars);
        // A hidden badge reads as empty text, whatever text it still holds.
        EXPECT_EQ(badge.IsActiveSelf() ? badge.RequireComponent<Engine::Text>().GetText() : "", count) << stars;
    }
}

// Three cases: with 2 lives the window opens but its purchase can't be tapped, with 0 it sells,
// and with the full 5 the counter itself can't be tapped.
TEST_F(LocationJourney, TheLivesCounterSellsLivesOnlyToAPlayerWithNone) {
    Start({.lives = 2});
    Tap("LivesBuyer.Buy");
    AwaitWindow("GainLivesWindow");
    Picture("more-lives");
    EXPECT_FALSE(CanTap("BuyHealth"));
    Tap("Close");

    game->Resolve<ResourcesProgressData>().SetValue(ResourceType::Life, 0);
    Tap("LivesBuyer.Buy");
    Tap("BuyHealth");
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(CanTap("LivesBuyer.Buy"));
}

}  // namespace
}  // namespace Quarn::Pellando
