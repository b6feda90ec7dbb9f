/*
 * Plays single levels to each way they can end or be interrupted, and checks what that does to
 * lives, streak, level, coins and stars. The tests tap through the windows, and where a precise
 * moment matters they fire a signal, show a window or change a setting directly. Many finish with
 * a relaunch, so that the figures compared are those that were stored and not those held in
 * memory. A reference resolved from the game is used only until the next relaunch.
 */
#include "engine/canvas/CanvasElement.h"
#include "engine/host/Application.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "level/combo/ComboRewarder.h"
#include "level/results/LevelEnd.h"
#include "simulation/automerge/StreakVictoryConfig.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "tests/support/Journey.h"
#include "ui/windows/level/CoreGameHUD.h"
#include "ui/windows/level/LeaveWindows.h"
#include "ui/windows/level/PauseWindow.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <nlohmann/json.hpp>

namespace Quarn::Pellando {

namespace {

class LevelJourneyTest : public Testing::Journey {
protected:
    /// Presses the pause window's "Restart" or "GoToMenu", and confirms once.
    void GiveUp(const std::string& how) {
        Tap("PauseGame");
        Tap("PauseWindow." + how);
        // With a streak running this first confirmation merely warns, and the caller has to tap
        // once more to end the attempt. Without a streak it is enough.
        Tap("GameplayLeaveWindow.GoToMenu");
    }

    /// What the board reports when an automatic merge completes the level.
    void MakeFinalUnit() {
        // Only the signal is sent and no toys are merged, so a test can complete the level at any
        // moment it likes.
        game->Resolve<Engine::SignalBus>().Fire(
            UnitsMergeSignal{.rankID = game->Resolve<LevelSettingsConfig>().finalUnitId, .fromAutoMerge = true});
    }

    std::size_t UnitCount() { return game->State()["units"].size(); }
};

TEST_F(LevelJourneyTest, AWinPaysForTheComboAndTheTimeLeftAndCostsNoLife) {
    Start({.level = 4});
    auto& settings = game->Resolve<LevelSettingsConfig>();
    // Fixed before the level starts, so that the sum at the end can be worked out.
    settings.fixedCoinReward = 20;
    settings.rewardPerRemainedSecond = 2;
    StartLevel();
    game->Solve();
    Await([&] { return Level() == 5; }, "the win");
    // Both are read at the moment of the win, before the clock is counted down into coins.
    const int combo = game->Resolve<ComboRewardStorage>().reward;
    const int seconds = SecondsLeft();
    EXPECT_GT(combo, 1);
    EXPECT_FALSE(CanTap("PauseGame"));
    // The clock counts down above the window as its seconds turn into coins, and says so.
    Await([&] { return SecondsLeft() < seconds && Shows("Time bonus!"); }, "the time paid");

    Relaunch();
    // The relaunch cuts the payment short, yet the whole reward is stored. With a combo of 12 and
    // 90 s left that is 500 + 20 + 12 + 180 = 712.
    EXPECT_EQ(Coins(), 500 + 20 + combo + 2 * seconds);
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Level(), 5);
}

TEST_F(LevelJourneyTest, TheStreakGrowsWithEachWinBringsTheShakerAndEndsWithARestart) {
    Start({.level = 2});
    for (const int streak : {0, 1, 2, 3, 4}) {
        StartLevel();
        WinLevel();
        EXPECT_EQ(Streak(), streak + 1);
    }
    // The streak is 5 by now, but the shaker's pairs stop at three, which is why the briefing
    // shows 3/3.
    EXPECT_EQ(game->Resolve<StreakVictoryConfig>().mergePairCount, 3);

    OpenBriefing();
    EXPECT_TRUE(Shows("3/3"));
    Tap("ShowStreakVictoryInfoWindow");
    Picture("streak_info");
    Tap("StreakVictoryInfoWindow.Play");
    Tap("BriefingWindow.Play");
    AwaitState("StreakVictoryGettingBonusState");
    EXPECT_FALSE(CanTap("PauseGame"));
    AwaitState("GamePlayingState");

    GiveUp("Restart");
    // The streak made the first confirmation a warning, so this is the one that restarts.
    Tap("GameplayLeaveWindow.GoToMenu");
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(Lives(), 4);
}

TEST_F(LevelJourneyTest, ALevelWonByItsBonusNeverStartsItsTimer) {
    Start({.level = 8, .streak = 1});
    // Stretches the time between the final merge and the announcer, so that the ten seconds waited
    // below fall inside it. A timer started by mistake would show there.
    game->Resolve<LevelSettingsConfig>().betweenFinalMergeAndAnnouncerDelay = 20;
    OpenBriefing();
    Tap("BriefingWindow.Play");
    AwaitState("StreakVictoryGettingBonusState");
    const int seconds = SecondsLeft();
    MakeFinalUnit();
    // A second report of the final unit must not win twice: the level goes from 8 to 9, not 10,
    // and one star is paid.
    MakeFinalUnit();
    game->Wait(10);
    EXPECT_EQ(SecondsLeft(), seconds);
    EXPECT_EQ(Level(), 9);
    EXPECT_EQ(Stars(), 1);
}

TEST_F(LevelJourneyTest, APauseInTheFrameOfTheLandingHoldsTheBonusBackUntilThePlayerResumes) {
    Start({.level = 8, .streak = 1});
    OpenBriefing();
    // The subscription is held until the test ends. Its handler opens the pause window from within
    // the landing signal itself, the very moment at which the game would move on to the bonus.
    const Engine::Subscription pauseAtLanding =
        game->Resolve<Engine::SignalBus>().Subscribe<UnitsFirstTouchGroundSignal>([this] {
            game->Resolve<Velto::GUI::WindowShower>().Show<PauseWindow>(Velto::GUI::WindowLayer::Foreground);
        });
    Tap("BriefingWindow.Play");
    AwaitWindow("PauseWindow");
    game->Wait(5);
    // Five seconds later the game is still in the spawn state, so the bonus waits for Resume and
    // is not lost.
    EXPECT_EQ(GameState(), "GameLevelSpawnState");

    Tap("PauseWindow.Resume");
    AwaitState("StreakVictoryGettingBonusState");
    AwaitState("GamePlayingState");
    EXPECT_TRUE(CanTap("PauseGame"));
}

TEST_F(LevelJourneyTest, TheLastSecondsFlashTheTimersPlateAndLeaveItsDigitsWhole) {
    Start({.level = 5});
    StartLevel();
    const Engine::Object& hud = game->Resolve<Velto::GUI::WindowsContainer>().TryGetWindow<CoreGameHUD>()->GetObject();
    const Engine::Object* plate = hud.Find("Timer/Plate");
    // How much of an object shows through the groups above it.
    const auto shown = [](const Engine::Object* object) {
        // Groups multiply: one at 0.5 inside another at 0.4 shows 0.2. A null object counts as
        // fully shown.
        float alpha = 1;
        for (; object; object = object->Parent()) {
            if (const auto* group = object->GetComponent<Engine::CanvasGroup>()) {
                alpha *= group->Alpha();
            }
        }
        return alpha;
    };
    // Kept outside the lambda, so it gathers the lowest value of both seconds that are sampled.
    float faintestDigits = 1;
    const auto faintestPlateOverASecond = [&] {
        float faintest = 1;
        // Goes frame by frame, since a longer step could jump over the faintest moment of a flash.
        for (double waited = 0; waited < 1; waited += Driver::FrameSeconds) {
            game->Step();
            faintest = std::min(faintest, shown(plate));
            faintestDigits = std::min(faintestDigits, shown(hud.Find("Timer/Time")));
        }
        return faintest;
    };

    // Leaves eleven seconds, so the first sample ends as the clock comes to ten. Three seconds
    // later the second sample lies well within the hurry.
    game->Wait(SecondsLeft() - 11);
    EXPECT_EQ(faintestPlateOverASecond(), 1) << "ten seconds and more are no hurry";
    game->Wait(3);
    const float hurried = faintestPlateOverASecond();
    EXPECT_EQ(faintestDigits, 1);
    // A missing plate would also read as 1 above, so this tells it apart from a plate that does
    // not flash.
    ASSERT_NE(plate, nullptr);
    EXPECT_LT(hurried, 0.1f) << "the alarm beneath shows through";
}

TEST_F(LevelJourneyTest, TimeUpHoldsTheGameAndALateMergeCannotUndoTheLoss) {
    Start({.level = 8, .streak = 1});
    StartLevel();
    game->Wait(SecondsLeft() + 3);
    EXPECT_EQ(game->State()["timeScale"], 0);
    EXPECT_TRUE(Shows("00:00"));
    // Running out of time has not cost a life yet, as the player may still buy more. The loss
    // comes with GiveUp.
    EXPECT_EQ(Lives(), 5);

    game->Resolve<LevelEnd>().GiveUp();
    // The final merge comes after the loss. The relaunch must find one life fewer and the same
    // level, not a win on top.
    MakeFinalUnit();
    game->Background(10);
    Relaunch();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Level(), 8);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Streak(), 0);
}

TEST_F(LevelJourneyTest, APauseHoldsTheTimeAndThePileUntilThePlayerStays) {
    Start({.level = 4});
    StartLevel();
    Tap("PauseGame");
    Picture("pause");
    const int seconds = SecondsLeft();
    Tap("PauseWindow.GoToMenu");
    Picture("leave");
    game->Wait(5);
    Tap("GameplayLeaveWindow.Cancel");
    // The five seconds spent in the leave window are not taken from the clock, and Cancel leads
    // back to the pause window.
    EXPECT_EQ(SecondsLeft(), seconds);

    Tap("PauseWindow.Resume");
    // Solve returns the number of merges it made, so 1 shows that the pile can be played again
    // after the pause.
    EXPECT_EQ(game->Solve(1), 1);
    game->Wait(1);
    EXPECT_LT(SecondsLeft(), seconds);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LevelJourneyTest, ARestartCostsOneLifeHoweverLongTheBriefingWaits) {
    Start({.level = 4});
    StartLevel();
    game->Wait(1);
    // Counted before the two merges, so that the restarted board can be compared with a full one.
    const std::size_t units = UnitCount();
    game->Solve(2);
    GiveUp("Restart");
    EXPECT_FALSE(CanTap("BriefingWindow.Close"));

    // Even if something lets the game go on behind the briefing.
    game->Resolve<Engine::SignalBus>().Fire<ResumeGameSignal>();
    // Long enough for the abandoned attempt's clock to run out, which would offer more time or
    // cost a second life if that attempt were still alive.
    game->Wait(SecondsLeft() + 2);
    EXPECT_FALSE(HasWindow("TimePurchaseWindow"));

    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    game->Wait(1);
    EXPECT_EQ(UnitCount(), units);
    EXPECT_TRUE(Shows("x0"));
    EXPECT_EQ(game->Solve(1), 1);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Level(), 4);
}

TEST_F(LevelJourneyTest, LeavingWarnsOfTheStreakThenCostsItAndALife) {
    Start({.level = 8, .streak = 2});
    StartLevel();
    GiveUp("GoToMenu");
    // The streak of two turned the confirmation into a warning, so the level is still on.
    EXPECT_EQ(GameState(), "GamePlayingState");

    Picture("leave_with_streak");
    Tap("GameplayLeaveWindow.GoToMenu");
    AwaitState("GameMetaIdleState");
    EXPECT_FALSE(HasWindow("CoreGameHUD"));
    EXPECT_EQ(UnitCount(), 0);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Streak(), 0) << "the streak goes with the life that the leave cost";
    EXPECT_EQ(Coins(), 500);

    Relaunch();
    OpenBriefing();
    EXPECT_TRUE(Shows("0/3"));
    EXPECT_EQ(Lives(), 4);
}

// The game itself asks through the leave window; these two stand ready for any other caller.
TEST_F(LevelJourneyTest, TheRestartAndStreakLeaveWindowsHoldTheLevelAndDoWhatTheySay) {
    Start({.level = 8, .streak = 2});
    StartLevel();
    auto& shower = game->Resolve<Velto::GUI::WindowShower>();
    shower.Show<GameplayRestartWindow>(Velto::GUI::WindowLayer::Foreground);
    game->Wait(1);
    Picture("restart");
    EXPECT_EQ(game->State()["timeScale"], 0);
    Tap("GameplayRestartWindow.Restart");
    EXPECT_TRUE(HasWindow("GameplayRestartWindow")) << "the first press only warns of the streak";
    // The second press restarts and takes both the life and the streak.
    Tap("GameplayRestartWindow.Restart");
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(game->State()["timeScale"], 1);

    shower.Show<StreakVictoryLeaveWindow>(Velto::GUI::WindowLayer::Foreground);
    AwaitWindow("StreakVictoryLeaveWindow");
    Picture("leave_streak_only");
    Tap("StreakVictoryLeaveWindow.Cancel");
    AwaitWindow("PauseWindow");
    Tap("PauseWindow.Resume");
    shower.Show<StreakVictoryLeaveWindow>(Velto::GUI::WindowLayer::Foreground);
    Tap("StreakVictoryLeaveWindow.GoToMenu");
    AwaitState("GameMetaIdleState");
    EXPECT_FALSE(HasWindow("CoreGameHUD"));
    EXPECT_FALSE(HasWindow("PauseWindow"));
    // One life went with the restart and one with this leave, so 5 has become 3.
    EXPECT_EQ(Lives(), 3);
}

TEST_F(LevelJourneyTest, TheBackgroundHoldsALifeUntilThePlayerReturns) {
    Start({.level = 4, .lives = 3});
    StartLevel();
    const int seconds = SecondsLeft();
    for (int trip = 0; trip < 2; ++trip) {
        game->Resolve<Engine::Application>().SetPaused(true);
        // The life is taken as soon as the game goes to the background and given back on return.
        // Two trips show that the loan does not add up.
        EXPECT_EQ(Lives(), 2);
        game->Resolve<Engine::Application>().SetPaused(false);
        game->Background(120);
        EXPECT_EQ(Lives(), 3);
    }
    EXPECT_EQ(SecondsLeft(), seconds);
    EXPECT_EQ(game->Solve(1), 1);

    // This time the game ends while in the background, so the life is not returned and 2 remain.
    game->Resolve<Engine::Application>().SetPaused(true);
    Relaunch();
    EXPECT_EQ(Lives(), 2);
}

TEST_F(LevelJourneyTest, AClockSetBackNeverMakesTheNextLifeWaitLongerThanItsPeriod) {
    using namespace std::chrono_literals;
    Start({.lives = 4});
    // Either text is right, since the first second may already have passed by the time the menu is
    // up.
    EXPECT_TRUE(Shows("30:00") || Shows("29:59"));
    game->Wait(60);
    EXPECT_TRUE(Shows("29:00") || Shows("28:59"));

    // The player sets the device's clock back by more than a quarter of an hour while away.
    options.runtime.simulatedStart = Engine::UtcNow() - 970s;
    Relaunch();
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(Shows("30:00") || Shows("29:59")) << game->State()["texts"];
    game->Wait(1800);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LevelJourneyTest, QuittingOnTheVictoryScreenKeepsTheStreak) {
    Start({.level = 5, .streak = 1});
    StartLevel();
    game->Solve();
    AwaitWindow("LevelCompleteWindow");
    Relaunch();
    // The win was stored before its window appeared, so quitting there counts neither as a loss
    // nor as a level left unfinished.
    EXPECT_EQ(Streak(), 2);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LevelJourneyTest, QuittingInALevelCostsALifeAndTheStreak) {
    Start({.level = 8, .streak = 2});
    StartLevel();
    // Nothing is confirmed here: closing the game in the middle of a level is itself the loss.
    Relaunch();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Streak(), 0);
}

// The menu is out of the way while an item is built, but no level is in play.
TEST_F(LevelJourneyTest, QuittingDuringABuildKeepsTheStreak) {
    Start({.level = 5, .stars = 5, .streak = 2});
    Tap("ShowTasksWindow");
    game->Wait(2);  // the list comes in
    Tap("TaskItem.OnClick");
    // The vanished menu marks the moment to quit. A game that took its absence for a level in play
    // would charge a life and the streak.
    Await([this] { return !HasWindow("MainMenuWindow"); }, "the build");
    Relaunch();
    EXPECT_EQ(Streak(), 2);
    EXPECT_EQ(Lives(), 5);
    EXPECT_LT(Stars(), 5) << "the item was bought";
}

}  // namespace

}  // namespace Quarn::Pellando
