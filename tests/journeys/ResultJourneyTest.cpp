/*
 * Plays levels to a win or to time running out and compares what the windows show with what the
 * profile holds. The tests start a game with chosen progress, drive it by taps and simulated
 * waiting, and then set Coins, Stars, Lives and Level against the texts on screen. The fixture
 * carries the two shared ways through a level: one ends at the fail window, the other in the menu
 * just as the won coins and stars begin to fly in. Several tests depend on that timing, because
 * the counters lag behind the profile until the fly-in lands.
 */
#include "engine/inject/SignalBus.h"
#include "engine/motion/skeleton/SkeletonData.h"
#include "engine/scene/Resources.h"
#include "foundation/signals/LevelSignals.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/progress/LevelProgressData.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "tests/support/Journey.h"

#include <nlohmann/json.hpp>

namespace Quarn::Pellando {

namespace {

class ResultJourneyTest : public Testing::Journey {
protected:
    // The wait is one second longer than the clock, so that time is surely up. The offer to buy
    // more time then has to be declined before the fail window comes.
    void RunOutOfTime() {
        StartLevel();
        game->Wait(SecondsLeft() + 1);
        Tap("CancelPurchase");
        AwaitWindow("LevelFailWindow");
    }

    // Returns a tenth of a second after the HUD exists, early enough that callers still find the
    // old amounts on screen while the profile already holds the new ones.
    void WinUntilTheMenuOpens() {
        StartLevel();
        game->Solve();
        Tap("SkipRewardAnimations");
        game->Click(*FindButton("LevelCompleteWindow.Continue"));
        game->WaitUntil([&] { return HasWindow("CommonHUDWindow"); });
        game->Wait(0.1);
    }

    bool ShowsComboRecord() {
        return std::ranges::any_of(game->State()["texts"],
                                   [](const Engine::Json& text) { return text.get<std::string>().ends_with(" MAX"); });
    }

    int SpendableCoins() { return *game->Resolve<CurrencyProgressData>().TryGetValue(CurrencyType::Soft); }
    int Owned(const std::string& helper) { return Stored("/GameHelpersProgressData/gameHelpers/" + helper + "/value"); }
};

TEST_F(ResultJourneyTest, TheWinShowsExactlyWhatWasPaidWheneverItIsSkipped) {
    Start({.level = 2});
    game->Resolve<LevelSettingsConfig>().rewardPerRemainedSecond = 1;
    // Three moments to skip: at once, midway, and so late that the animation has ended by itself.
    // Only the wait of 10 seconds sees the Continue button, so only there the skip is left out.
    for (const double skipAfter : {0.0, 1.9, 10.0}) {
        SCOPED_TRACE(skipAfter);
        const int coins = Coins();
        StartLevel();
        EXPECT_TRUE(ShowsComboRecord()) << "each level's HUD has its own";
        game->Solve();
        AwaitWindow("LevelCompleteAnnouncerWindow");
        game->Wait(0.9);
        Picture("win_announcer");
        AwaitWindow("LevelCompleteWindow");
        Picture("win_toy");
        // Read before the count-out, so that a smaller number afterwards shows that the clock was
        // counted down.
        const int seconds = SecondsLeft();

        const bool hasEnded = game->WaitUntil([&] { return CanTap("LevelCompleteWindow.Continue"); }, skipAfter);
        EXPECT_EQ(hasEnded, skipAfter == 10);
        if (hasEnded) {
            EXPECT_LT(SecondsLeft(), seconds);
        } else {
            Picture("win_coins");
            Tap("SkipRewardAnimations");
        }
        game->Wait(1);
        Picture("win");
        EXPECT_FALSE(ShowsComboRecord()) << "counted out into the coins, it leaves the window";
        EXPECT_TRUE(Shows(std::to_string(Coins() - coins)));
        EXPECT_TRUE(game->State()["units"].empty());
        Tap("LevelCompleteWindow.Continue");
    }
    EXPECT_EQ(Level(), 5);
}

TEST_F(ResultJourneyTest, TheBannerShowsAsManyStarsAsTheWinPays) {
    // Counts the attachments in one skin whose image path ends in "/star", so a path ending in
    // "/star_glow" would not count.
    const auto starsOn = [&](const std::string& skeleton) {
        const auto data = game->Resolve<Engine::Resources>().Load<Engine::SkeletonData>(skeleton);
        return std::ranges::count_if(*data->FindSkin(""),
                                     [](const auto& attachment) { return attachment.second.image.ends_with("/star"); });
    };
    Start({.level = 2});
    StartLevel();
    WinLevel();
    ASSERT_EQ(Stars(), 1);
    EXPECT_EQ(starsOn("Skeletons/UI/level_complete"), Stars()) << "the banner's stars read as the award";
    EXPECT_EQ(starsOn("Skeletons/UI/win_star"), Stars());
}

TEST_F(ResultJourneyTest, ALevelBeyondTheHighestIsWonAtTheHighest) {
    // One more than this number would overflow an int, so the level has to be cut down to
    // MaxLevel, and the win must not raise it again.
    Start({.level = std::numeric_limits<int>::max()});
    StartLevel();
    WinLevel();
    EXPECT_EQ(Level(), LevelProgressData::MaxLevel);
    EXPECT_EQ(Stored("/LevelProgressData/visualLevel/value"), LevelProgressData::MaxLevel);
    const auto warnings = game->Warnings();
    EXPECT_EQ(std::ranges::count_if(warnings,
                                    [](const std::string& warning) {
                                        return warning.starts_with("The progress section LevelProgressData");
                                    }),
              2);
}

TEST_F(ResultJourneyTest, TheSettingsOpenAboveTheWinAndAreGoneBeforeTheMenu) {
    Start({.level = 2});
    StartLevel();
    game->Solve();
    Tap("LevelCompleteWindow.ShowSettingsWindow");
    AwaitWindow("SettingsWindow");
    Picture("win_settings");
    EXPECT_TRUE(CanTap("SettingsWindow.CopyOnTap")) << "under the win, nothing of them could be reached";
    Tap("SettingsWindow.Close");
    EXPECT_FALSE(HasWindow("SettingsWindow"));

    Tap("SkipRewardAnimations");
    Tap("LevelCompleteWindow.Continue");
    AwaitState("GameMetaIdleState");
    Tap("CommonHUDWindow.ShowSettingsWindow");
    EXPECT_TRUE(CanTap("SettingsWindow.CopyOnTap"));
}

TEST_F(ResultJourneyTest, OnlyTheShownCoinsWaitForTheFlyInOfThreeWins) {
    Start({.level = 1, .stars = 10});
    for (int wins = 1; wins <= 3; ++wins) {
        const int coinsBefore = Coins();
        WinUntilTheMenuOpens();
        const int coins = Coins();
        EXPECT_GT(coins, coinsBefore);
        EXPECT_EQ(Stars(), 10 + wins);
        EXPECT_EQ(SpendableCoins(), coins);

        AwaitWindow("CommonHUDWindow");
        // Starting with 10 stars keeps the old and new counts apart: after the second win the
        // profile holds 12 while the menu still shows 11.
        EXPECT_TRUE(Shows(std::to_string(coinsBefore)));
        EXPECT_TRUE(Shows(std::to_string(10 + wins - 1)));
        game->Wait(0.2);
        Picture("menu_fly_in");
        EXPECT_FALSE(CanTap("MainMenuWindow.Play"));
        Await([&] { return Shows(std::to_string(coins)) && Shows(std::to_string(10 + wins)); }, "the counters");
        EXPECT_EQ(SpendableCoins(), coins);
    }
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(ResultJourneyTest, AnInterruptedFlyInLosesNothing) {
    Start({.level = 1});
    WinUntilTheMenuOpens();
    const int coins = Coins();
    AwaitWindow("CommonHUDWindow");
    ASSERT_FALSE(Shows(std::to_string(coins)));

    // No tap gets through a fly-in, so it takes a signal to leave the menu and come back.
    game->Resolve<Engine::SignalBus>().Fire<GoToMetaSignal>();
    game->Step();
    EXPECT_TRUE(Shows(std::to_string(coins)));
    // The extra time shows that no late landing changes the counter once more.
    game->Wait(2);
    EXPECT_TRUE(Shows(std::to_string(coins)));

    WinUntilTheMenuOpens();
    const int moreCoins = Coins();
    AwaitWindow("CommonHUDWindow");
    game->Resolve<UserProfileDataSaver>().CommitChanges(game->Resolve<CurrencyProgressData>());
    Relaunch();
    EXPECT_EQ(Coins(), moreCoins);
    EXPECT_EQ(Stars(), 2);
    EXPECT_TRUE(Shows(std::to_string(moreCoins)));
}

TEST_F(ResultJourneyTest, ARetryAfterTimeIsUpCostsOneLifeAndTakesTheChosenPreboosterAlong) {
    Start({.level = 20});
    RunOutOfTime();
    // The life is lost when time runs out, not at the retry: 5 become 4 here, and 4 remain after
    // the retry and its win.
    EXPECT_EQ(Lives(), 4);
    const int addTimes = Owned("AddTime");
    Tap("AddTime");
    Picture("level_failed");

    Tap("TryRestartLevel");
    Tap("SandboxAd.Close");  // this far into the game an interstitial is due
    AwaitState("GamePlayingState");
    EXPECT_EQ(Owned("AddTime"), addTimes - 1);
    WinLevel();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Level(), 21);
    EXPECT_EQ(Stars(), 1);
}

TEST_F(ResultJourneyTest, ARetryWithoutALifeWaitsUntilLivesAreBought) {
    // The only life is lost with the level, so the retry has nothing to pay with and time stands
    // still until lives are bought.
    Start({.level = 1, .coins = 5000, .lives = 1});
    RunOutOfTime();
    Tap("TryRestartLevel");
    EXPECT_FALSE(HasWindow("LevelFailWindow"));
    EXPECT_EQ(game->State()["timeScale"], 0);
    EXPECT_EQ(Lives(), 0);

    Tap("BuyHealth");
    AwaitState("GamePlayingState");
    EXPECT_EQ(game->Solve(1), 1);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(ResultJourneyTest, GivingUpLeadsToTheMenuAndCannotBeTakenBack) {
    Start({.level = 1});
    RunOutOfTime();
    Tap("LevelFailWindow.GoToMenu");
    EXPECT_FALSE(CanTap("TryRestartLevel"));
    AwaitState("GameMetaIdleState");
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Level(), 1);
}

}  // namespace

}  // namespace Quarn::Pellando
