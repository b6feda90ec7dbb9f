/*
 * Plays levels through the game's own windows and buys time, lives, boosters and coin packs on the
 * way, checking what a purchase costs and where it leaves the player. A test sets the player up
 * with Start, drives the game by taps and waits, and reads back coins, lives, helpers, state and
 * time scale. Two shared paths lead into trouble: one lets the clock run out, the other gives a
 * level up from its pause. Many sums rest on what Start gives for fields left out: 500 coins, 5
 * lives and 3 of a helper.
 */
#include "tests/support/Journey.h"

#include <nlohmann/json.hpp>

namespace Quarn::Pellando {

namespace {

class LevelShopJourneyTest : public Testing::Journey {
protected:
    void RunOutOfTime() {
        StartLevel();
        // SecondsLeft is read before the wait begins, so the wait covers the whole rest of the
        // clock, however long the level is.
        game->Wait(SecondsLeft());
        AwaitWindow("TimePurchaseWindow");
    }

    // Giving up costs a life: a player who starts with 1 is left with 0 and meets GainLivesWindow.
    // The confirming button acts as GoToMenu although Restart was tapped before it.
    void RestartALevel() {
        StartLevel();
        Tap("PauseGame");
        Tap("PauseWindow.Restart");
        Tap("GameplayLeaveWindow.GoToMenu");
    }

    bool IsPaused() { return game->State()["timeScale"] == 0; }
};

TEST_F(LevelShopJourneyTest, TimeBoughtWithTheLastCoinsWinsTheLevel) {
    Start({.level = 1, .coins = 100});
    RunOutOfTime();
    Picture("time_purchase");
    EXPECT_TRUE(Shows("+60s"));
    Tap("BuyExtraTime");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(SecondsLeft(), 60);
    EXPECT_FALSE(HasWindow("TimePurchaseWindow"));
    EXPECT_TRUE(Shows("+60s")) << "by the clock";
    WinLevel();
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LevelShopJourneyTest, EachOfferSendsAPlayerWhoIsShortToTheBankAndIsThereAfterwards) {
    // 99 coins are one short of the 100 that extra time costs, and the single life makes the loss
    // further down lead to GainLivesWindow.
    Start({.level = 5, .coins = 99, .lives = 1, .helpers = 0});
    const auto tryToBuy = [&](const std::string& window, const std::string& action) {
        Tap(window + "." + action);
        AwaitWindow("BankWindow");
        Tap("BankWindow.Close");
        AwaitWindow(window);
        EXPECT_EQ(Coins(), 99);
    };
    StartLevel();
    Tap("PairAutoMerge");
    tryToBuy("BuyGameHelpersWindow", "BuyShopItem");
    EXPECT_TRUE(IsPaused());
    Tap("CloseWrapper");

    // The clock runs again only because the helper offer was closed; during its pause this wait
    // would not use the time up.
    game->Wait(SecondsLeft());
    tryToBuy("TimePurchaseWindow", "BuyExtraTime");
    EXPECT_TRUE(IsPaused());
    Tap("CancelPurchase");

    Tap("TryRestartLevel");
    tryToBuy("GainLivesWindow", "BuyHealth");
    EXPECT_TRUE(Shows("No lives left!"));
    EXPECT_NE(GameState(), "GameMetaIdleState");
}

TEST_F(LevelShopJourneyTest, APurchaseThatEndsAfterPlayWentOnHoldsTheLevelUntilItsNoticeIsRead) {
    Start({.level = 5, .coins = 99, .helpers = 0});
    StartLevel();
    Tap("PairAutoMerge");
    Tap("BuyShopItem");
    AwaitWindow("BankWindow");
    // The network goes before the payment, so the purchase stays pending and play can go on
    // without its result.
    game->SetNetwork(false);
    Pay("pack1_99");
    game->Wait(10);
    Tap("PurchaseInProgressWindow.Close");
    Tap("BankWindow.Close");
    Tap("CloseWrapper");
    EXPECT_FALSE(IsPaused());

    game->SetNetwork(true);
    AwaitWindow("PurchaseSuccessWindow");
    EXPECT_TRUE(IsPaused());
    const int secondsLeft = SecondsLeft();
    game->Wait(5);
    EXPECT_EQ(SecondsLeft(), secondsLeft);
    Tap("Ok");
    EXPECT_FALSE(IsPaused());
    // The pack brings 1500 coins: 99 + 1500 = 1599.
    EXPECT_EQ(Coins(), 1599);
}

TEST_F(LevelShopJourneyTest, APurchaseThatEndsWhileTheStreakBonusHoldsTheTapsShowsItsNoticeWhenItCanBeClosed) {
    Start({.level = 8, .streak = 1});
    OpenBank();
    game->SetNetwork(false);
    Pay("pack1_99");
    game->Wait(10);
    Tap("PurchaseInProgressWindow.Close");
    Tap("BankWindow.Close");
    OpenBriefing();
    Tap("BriefingWindow.Play");
    AwaitState("StreakVictoryGettingBonusState");

    game->SetNetwork(true);
    // The sum is 500 + 1500. The coins are awaited and not the notice, since they arrive while the
    // bonus still holds the notice back. The state check that follows shows the bonus isn't over
    // yet; without it the missing window would prove little.
    Await([&] { return Coins() == 2000; }, "the purchase to go through");
    EXPECT_EQ(GameState(), "StreakVictoryGettingBonusState");
    EXPECT_FALSE(HasWindow("PurchaseSuccessWindow"));

    AwaitState("GamePlayingState");
    AwaitWindow("PurchaseSuccessWindow");
    Picture("purchase_success_in_level");
    EXPECT_TRUE(IsPaused());
    Tap("Ok");
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(CanTap("PauseGame"));
}

TEST_F(LevelShopJourneyTest, TheRetryOfALostLevelCanTakeLivesAndAPreboosterBoughtOnTheWay) {
    Start({.level = 8, .lives = 1, .helpers = 0});
    RunOutOfTime();
    Tap("CancelPurchase");
    // With none in stock, this tap opens the offer for AddTime.
    Tap("AddTime");
    Tap("BuyShopItem");
    Picture("level_fail_with_prebooster");
    Tap("TryRestartLevel");
    Tap("BuyHealth");
    AwaitState("GameApplyPreboostersState");
    AwaitState("GamePlayingState");
    EXPECT_FALSE(HasWindow("LevelFailWindow"));
    EXPECT_EQ(game->Solve(1), 1);
    EXPECT_EQ(Helpers("AddTime"), 2);
    EXPECT_EQ(Lives(), 5);
    // 180 pays for the AddTime pack and 200 for the lives.
    EXPECT_EQ(Coins(), 500 - 180 - 200);
}

TEST_F(LevelShopJourneyTest, AStreakGetsALastOfferBeforeItIsLost) {
    Start({.level = 5, .streak = 1});
    RunOutOfTime();
    Tap("CancelPurchase");
    Picture("streak_lose");
    EXPECT_TRUE(IsPaused());
    Tap("StreakVictoryLoseWindow.BuyExtraTime");
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(Streak(), 1);

    // Uses up the sixty seconds just bought, so that both offers come again and can be declined.
    // Only then do the streak and one life go: 5 - 1 = 4.
    game->Wait(60);
    Tap("CancelPurchase");
    Tap("StreakVictoryLoseWindow.Cancel");
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Coins(), 400);
}

TEST_F(LevelShopJourneyTest, LivesBoughtAfterTheLastOneIsLostLetThePlayerTryAgain) {
    Start({.level = 1, .lives = 1});
    RestartALevel();
    AwaitWindow("GainLivesWindow");
    Picture("gain_lives");
    EXPECT_TRUE(Shows("No lives left!"));
    EXPECT_EQ(Lives(), 0);

    Tap("BuyHealth");
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Coins(), 300);
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    EXPECT_EQ(game->Solve(1), 1);
}

TEST_F(LevelShopJourneyTest, DecliningLivesLeavesTheLevelButOnlyReturnsFromTheMenusBriefing) {
    Start({.level = 1, .lives = 1});
    RestartALevel();
    Tap("GainLivesWindow.Close");
    AwaitState("GameMetaIdleState");
    EXPECT_FALSE(HasWindow("CoreGameHUD"));

    // The same refusal again, but now the lives window is opened from the briefing, so closing it
    // must lead back there.
    OpenBriefing();
    Tap("BriefingWindow.Play");
    Picture("gain_lives_in_menu");
    Tap("GainLivesWindow.Close");
    EXPECT_TRUE(HasWindow("BriefingWindow"));
    EXPECT_EQ(Coins(), 500);
}

TEST_F(LevelShopJourneyTest, LivesBoughtFromTheBriefingStartTheLevelWithItsPrebooster) {
    Start({.level = 9, .lives = 0});
    OpenBriefing();
    // Selected before the lives are bought; 3 - 1 = 2 at the end shows that the selection
    // outlasted the purchase.
    Tap("AddTime");
    Tap("BriefingWindow.Play");
    Tap("BuyHealth");
    AwaitState("GamePlayingState");
    EXPECT_FALSE(HasWindow("BriefingWindow"));
    EXPECT_EQ(Helpers("AddTime"), 2);
}

TEST_F(LevelShopJourneyTest, ABoosterPackIsBoughtInAPauseAndUsedByTheNextTap) {
    Start({.level = 25, .helpers = 0});
    StartLevel();
    Tap("Freeze");
    Picture("buy_helper");
    EXPECT_TRUE(IsPaused());
    Tap("CloseWrapper");
    EXPECT_FALSE(IsPaused());

    Tap("Freeze");
    Tap("BuyShopItem");
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(Helpers("Freeze"), 3);
    // Buying fills the stock to 3 and ends the pause, but it takes this further tap to use one.
    Tap("Freeze");
    EXPECT_EQ(Helpers("Freeze"), 2);
}

TEST_F(LevelShopJourneyTest, APreboosterBoughtFromTheBriefingComesBackSelected) {
    Start({.level = 25, .helpers = 0});
    OpenBriefing();
    Tap("Magnet");
    EXPECT_FALSE(HasWindow("BriefingWindow"));
    Tap("BuyShopItem");
    // Magnet isn't tapped a second time, so the 2 left at the end show that it came back selected
    // and was used.
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    EXPECT_EQ(Coins(), 260);
    EXPECT_EQ(Helpers("Magnet"), 2);
}

}  // namespace

}  // namespace Quarn::Pellando
