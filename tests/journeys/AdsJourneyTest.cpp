/*
 * Plays through the game's ads as a player would: rewarded views that pay coins, time or lives,
 * and interstitials at restarts and in idle moments. The journey fixture starts the game in a
 * given state, taps buttons by name and lets time pass, while the sandbox ad is closed or skipped
 * by its own buttons. Limits and intervals are mostly read from the game's configuration, so that
 * the waits follow it. Switching the network off makes ads fail to load.
 */
#include "device/ads/AdsConfig.h"
#include "engine/core/Clock.h"
#include "engine/services/IAds.h"
#include "foundation/configs/AdsConfigSrc.h"
#include "foundation/configs/ConfigsRepository.h"
#include "tests/support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

// One test starts a level below this, sees no interstitial at a restart, wins, and then expects
// one at the next restart.
constexpr int FirstLevelWithInterstitials = 11;

struct AdsJourneyTest : Testing::Journey {
    bool IsAdShowing() { return Shows("Placeholder ad"); }
    AdsConfigSrc Rules() { return *game->Resolve<ConfigsRepository>().Pull<AdsConfigSrc>(); }

    // Returns a copy. The placement must have a config, because the result of the lookup is
    // dereferenced at once.
    RewardedPlacementConfig Limit(AdPlacement placement) {
        return *game->Resolve<AdsConfig>().TryGetPlacementConfig(placement);
    }

    void Restart() {
        Tap("PauseGame");
        Tap("PauseWindow.Restart");
        // Leaving a level can ask for more than one confirmation, one window after the other, so
        // this confirms until neither is open.
        while (HasWindow("GameplayLeaveWindow") || HasWindow("StreakVictoryLeaveWindow")) {
            Tap("Confirm");
        }
        Tap("BriefingWindow.Play");
    }

    // Waits for the seconds on display and then for the window, as the window need not open in the
    // same instant.
    void RunOutOfTime() {
        game->Wait(SecondsLeft());
        AwaitWindow("TimePurchaseWindow");
    }

    // Expects a player without lives: with a life left, Play would start the level and the awaited
    // window would not come.
    void AskForLives() {
        OpenBriefing();
        Tap("BriefingWindow.Play");
        AwaitWindow("GainLivesWindow");
    }
};

TEST_F(AdsJourneyTest, RewardedViewsPayCoinsAndStopAtTheirLimitUntilThePeriodIsOver) {
    Start({.coins = 0});
    const RewardedPlacementConfig limit = Limit(AdPlacement::GetMoney);
    const int reward = limit.rewardData.rewards.front()->amount;
    OpenBank();
    ScrollTo("WatchAd");
    Picture("bank_ad_item");
    Tap("WatchAd");
    Picture("placeholder_ad");
    // A skipped ad pays nothing and does not use up a view, as the loop below still finds the full
    // number left.
    Tap("SandboxAd.Skip");
    EXPECT_EQ(Coins(), 0);

    for (int view = 1; view <= limit.maxCount; ++view) {
        // The button shows the views left, this one included: with a limit of 5, the first view
        // shows 5 and the last shows 1.
        EXPECT_TRUE(Shows(std::to_string(limit.maxCount - view + 1)));
        WatchAd();
        EXPECT_EQ(Coins(), view * reward);
    }
    EXPECT_FALSE(CanTap("WatchAd"));

    // The used views have to be remembered over a relaunch, or starting the game again would renew
    // the limit.
    Relaunch();
    OpenBank();
    ScrollTo("inapp0_99");  // the row below it
    EXPECT_FALSE(CanTap("WatchAd"));
    Tap("Close");
    // The period passes while the game is in the background. One more paid view then brings the
    // total to maxCount + 1 rewards.
    game->Background(limit.period);
    OpenBank();
    ScrollTo("WatchAd");
    WatchAd();
    EXPECT_EQ(Coins(), (limit.maxCount + 1) * reward);
}

TEST_F(AdsJourneyTest, BothOffersOfTimeShareOneLimitAndNoneOfTheTimeRunsBehindTheAd) {
    Start({.level = 5, .streak = 1});
    // The test spends one view on each of the two offers and expects a third to be refused, which
    // needs a limit of exactly 2.
    ASSERT_EQ(Limit(AdPlacement::LevelExtensionTime).maxCount, 2);
    StartLevel();
    RunOutOfTime();
    Tap("WatchAd");
    // The ad stays open for 20 seconds. The full 60 must be left afterwards, so the level's clock
    // may not run behind it.
    game->Wait(20);
    Tap("SandboxAd.Close");
    EXPECT_EQ(SecondsLeft(), 60);

    RunOutOfTime();
    // Turning down the first offer leads to the second, whose ad button draws on the same limit.
    Tap("CancelPurchase");
    WatchAd();
    EXPECT_EQ(SecondsLeft(), 60);

    RunOutOfTime();
    EXPECT_FALSE(CanTap("WatchAd"));
    // The balance shows that the added time was paid for with ads and not with coins.
    EXPECT_EQ(Coins(), 500);
}

TEST_F(AdsJourneyTest, OfflineTheButtonWaitsAndApologisesAndAnAdThatComesDuringTheWaitPaysALife) {
    Start({.lives = 0});
    AskForLives();
    game->SetNetwork(false);
    Tap("WatchAd");
    Picture("waiting_for_ad");
    // Just before the wait gives up, the button is still held and no apology has come.
    game->Wait(14);
    EXPECT_FALSE(CanTap("WatchAd") || HasWindow("NoAdsAvailableWindow"));
    AwaitWindow("NoAdsAvailableWindow");
    Tap("Ok");

    Tap("WatchAd");
    game->Wait(4);
    // The network returns within the wait. The ad must then open without a second tap on the
    // button.
    game->SetNetwork(true);
    Tap("SandboxAd.Close");
    EXPECT_EQ(Lives(), 1);
    AwaitState("GamePlayingState");
}

TEST_F(AdsJourneyTest, ARewardedButtonThatGoesLetsTheOthersWaitAgainWhileOneStillWaits) {
    Start({.level = 5});
    StartLevel();
    RunOutOfTime();
    game->SetNetwork(false);
    Tap("WatchAd");
    EXPECT_FALSE(CanTap("WatchAd"));
    Tap("TimePurchaseWindow.ShowBankWindow");
    AwaitWindow("BankWindow");
    // The button behind the bank is still waiting at this point.
    EXPECT_TRUE(CanTap("WatchAd")) << "a button that another's wait holds looks ready";
    Tap("BankWindow.Close");
    game->Wait(1);

    // The bank is opened a second time, so its earlier button is gone while the one in the time
    // window still waits.
    Tap("TimePurchaseWindow.ShowBankWindow");
    AwaitWindow("BankWindow");
    Tap("WatchAd");
    EXPECT_FALSE(CanTap("WatchAd")) << "the bank's button should wait too, once the first bank's button has gone";
    Picture("two_waits");
    AwaitWindow("NoAdsAvailableWindow");
}

TEST_F(AdsJourneyTest, ALifeFromAnAdInTheMenuIsSeenToCome) {
    Start({.lives = 2});
    Tap("LivesBuyer.Buy");
    AwaitWindow("GainLivesWindow");
    WatchAd();
    EXPECT_EQ(Lives(), 3);
    // The window has to close by itself, as nothing here taps it away.
    EXPECT_FALSE(HasWindow("GainLivesWindow"));
    EXPECT_TRUE(Shows("+1")) << "by the lives counter";
}

TEST_F(AdsJourneyTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    Start({});
    auto& ads = game->Resolve<Engine::IAds>();
    std::vector<long> waits;
    double last = 0;
    // Notes the whole seconds since the failure before. The first number of a run measures from
    // zero or from an earlier run, so the expectations ignore it.
    const auto failures = ads.rewarded.LoadFailed.Subscribe([&] {
        const double now = Engine::Clock::Current().RealTime();
        waits.push_back(static_cast<long>(now - std::exchange(last, now)));
    });
    const auto failLoads = [&](std::size_t count) {
        waits.clear();
        game->SetNetwork(false);
        // Reporting a failed display sets off a new load. With the network gone that load and its
        // retries fail too, and the handler above collects the pauses.
        ads.rewarded.DisplayFailed.Invoke({}, "Broken");
        game->WaitUntil([&] { return waits.size() == count; }, 300);
        return waits;
    };

    // The pause doubles from 2 seconds and stays at 64. Together they make 2 + 4 + 8 + 16 + 32 +
    // 64 + 64 = 190 seconds, which fits into the 300 allowed.
    EXPECT_THAT(failLoads(8), testing::ElementsAre(testing::_, 2, 4, 8, 16, 32, 64, 64));
    game->SetNetwork(true);
    // Longer than the longest pause, so a retry falls into this time and succeeds. The next run
    // must then begin at 2 again.
    game->Wait(65);
    EXPECT_THAT(failLoads(2), testing::ElementsAre(testing::_, 2));
}

TEST_F(AdsJourneyTest, ARestartShowsAnInterstitialBehindWhichTheLevelWaitsAndTheNextKeepsItsDistance) {
    Start({.level = FirstLevelWithInterstitials});
    StartLevel();
    const int levelTime = SecondsLeft();
    Restart();
    ASSERT_TRUE(IsAdShowing());
    // The ad is kept open for longer than the interval. The next restart must still show none, so
    // the distance is counted from the end of an ad and not from its start.
    game->Wait(Rules().interstitialInterval + 1);
    Tap("SandboxAd.Close");
    AwaitState("GamePlayingState");
    EXPECT_EQ(SecondsLeft(), levelTime);
    EXPECT_EQ(game->Solve(1), 1);

    Restart();
    EXPECT_FALSE(IsAdShowing());
}

TEST_F(AdsJourneyTest, InterstitialsBeginAtTheirLevelWithoutARelaunch) {
    Start({.level = FirstLevelWithInterstitials - 1});
    StartLevel();
    Restart();
    EXPECT_FALSE(IsAdShowing());
    AwaitState("GamePlayingState");
    WinLevel();

    StartLevel();
    Restart();
    EXPECT_TRUE(IsAdShowing());
}

TEST_F(AdsJourneyTest, AnUntouchedPauseWindowShowsAnInterstitialBehindWhichTheLevelStaysPaused) {
    Start({.level = FirstLevelWithInterstitials});
    const int idleSeconds = Rules().interstitialInactivityInterval;
    StartLevel();
    Tap("PauseGame");
    const int secondsLeft = SecondsLeft();
    // The tap on the pause button was the last touch. One second before the limit nothing shows,
    // and one second after it the ad is there.
    game->Wait(idleSeconds - 1);
    EXPECT_FALSE(IsAdShowing());
    game->Wait(2);
    ASSERT_TRUE(IsAdShowing());

    Tap("SandboxAd.Close");
    EXPECT_TRUE(HasWindow("PauseWindow"));
    // Closing the ad must bring back the stopped time of the pause window, not let the level run
    // on beneath it.
    EXPECT_EQ(game->State()["timeScale"], 0);
    game->Wait(5);
    EXPECT_EQ(SecondsLeft(), secondsLeft);
}

TEST_F(AdsJourneyTest, AnUntouchedMenuShowsAnInterstitialUntilNoAdsIsBought) {
    Start({.level = FirstLevelWithInterstitials});
    const int idleSeconds = Rules().interstitialInactivityInterval;
    // Both waits end ten seconds short of the limit, and the taps that open the bank lie between
    // them.
    game->Wait(idleSeconds - 10);
    OpenBank();
    game->Wait(idleSeconds - 10);
    EXPECT_FALSE(IsAdShowing()) << "a touch starts the wait anew";
    // No ad was showing a moment ago, so this tap depends on Tap waiting until the button appears.
    Tap("SandboxAd.Close");

    Buy("noads3_99");
    // Long enough for both the idle time and the distance between ads to have passed, so neither
    // can be what keeps the ad away.
    game->Wait(idleSeconds + Rules().interstitialInterval);
    EXPECT_FALSE(IsAdShowing());

    // The purchase must hold after a relaunch, and for restarts as well as for idle moments.
    Relaunch();
    StartLevel();
    Restart();
    EXPECT_FALSE(IsAdShowing());
    AwaitState("GamePlayingState");
    RunOutOfTime();
    WatchAd();
    EXPECT_EQ(SecondsLeft(), 60) << "rewarded ads stay";
}

}  // namespace
}  // namespace Quarn::Pellando
