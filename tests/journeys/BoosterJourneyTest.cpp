/*
 * Plays the helpers through the same buttons a player taps, then checks what each one cost and
 * did. A test starts a game at a chosen level, opens the briefing or the level, taps and waits for
 * a named state. It then compares the remaining stock, the tallies in BoosterCounter, the units on
 * the board and the clock. The stocks expected here fit a start with three of each helper, so a
 * count of 2 means one was spent.
 */
#include "engine/ecs/World.h"
#include "foundation/configs/ConfigsRepository.h"
#include "level/boosters/BoosterCounter.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "simulation/automerge/AutoMergeComponents.h"
#include "simulation/hints/HintSystems.h"
#include "tests/support/Journey.h"
#include "ui/windows/level/CoreGameHUD.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <nlohmann/json.hpp>

namespace Quarn::Pellando {

namespace {

constexpr int AllUnlocked = 25;  // a level

class BoosterJourneyTest : public Testing::Journey {
protected:
    /// Every level becomes one of two or four toys, with a minute to play.
    void ShrinkLevelsTo(int toys) {
        // Call this after Start, which makes the game, and before the level is opened. The cycle
        // has a single entry, so the same small board comes up whatever the level number.
        auto levels = std::make_shared<LevelSystemConfigSrc>();
        levels->path = "Data/SmallLevels";
        levels->prefix = "toys_";
        levels->levelCycle = {{.index = toys, .time = 60}};
        game->Resolve<ConfigsRepository>().Commit(levels);
    }

    // Naming a prebooster twice chooses it and drops it again. This returns right after Play is
    // tapped, because a small level can be won before GamePlayingState, so the caller awaits
    // whatever it expects.
    void PlayWith(std::initializer_list<const char*> preboosters) {
        OpenBriefing();
        for (const char* prebooster : preboosters) {
            Tap(prebooster);
        }
        Tap("BriefingWindow.Play");
    }

    void ExpectOneWinAndNoTimer() {
        Await([&] { return Level() == AllUnlocked + 1; }, "the win");
        // Seventy seconds outlast the sixty that a shrunken level gives, so a timer still running
        // behind the win would have opened the purchase window by now.
        game->Wait(70);
        EXPECT_FALSE(HasWindow("TimePurchaseWindow"));
        EXPECT_EQ(Level(), AllUnlocked + 1);
        EXPECT_EQ(Stars(), 1);
        EXPECT_EQ(Lives(), 5);
    }

    const BoosterCounter& Counter() { return game->Resolve<BoosterCounter>(); }
    std::size_t UnitCount() { return game->State()["units"].size(); }
    std::size_t HintedCount() { return game->Resolve<Engine::World>().Count(Engine::With<HintComponent>()); }
};

TEST_F(BoosterJourneyTest, EachHelperUnlocksAtItsOwnLevel) {
    // Level 4 lies just below the border: the pair booster cannot be tapped there, and one win
    // later, at 5, it can.
    Start({.level = 4});
    StartLevel();
    EXPECT_FALSE(CanTap("PairAutoMerge"));
    WinLevel();

    OpenBriefing();
    Picture("briefing_locked");
    EXPECT_FALSE(CanTap("AddTime"));
    EXPECT_TRUE(Shows("9"));
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    Picture("level_locked_boosters");
    EXPECT_TRUE(CanTap("PairAutoMerge"));
    EXPECT_FALSE(CanTap("Hint"));
    EXPECT_TRUE(Shows("14"));
}

TEST_F(BoosterJourneyTest, OnlyUnlockedButtonsPulseAndOnlyForAnIdlePlayer) {
    Start({.level = 8});
    StartLevel();
    const auto pulsesWithin = [&](const char* booster, double seconds) {
        const auto* hud = game->Resolve<Velto::GUI::WindowsContainer>().TryGetWindow<CoreGameHUD>();
        const Engine::Object& button = *hud->GetObject().Find(booster);
        return game->WaitUntil([&] { return button.LocalScale().x > 1.05f; }, seconds);
    };
    // The button stays still for 8 s, and a merge starts the idle time anew, so another 8 s pass
    // quietly. The pulse then comes within the next 3 s, between 8 and 11 s after the merge. The
    // locked Hint stays still even for a player idle that long.
    EXPECT_FALSE(pulsesWithin("PairAutoMerge", 8));
    game->Solve(1);
    EXPECT_FALSE(pulsesWithin("PairAutoMerge", 8));
    EXPECT_TRUE(pulsesWithin("PairAutoMerge", 3));
    EXPECT_FALSE(pulsesWithin("Hint", 6));
}

TEST_F(BoosterJourneyTest, ThePairBoosterMergesOnePairForEachUse) {
    Start({.level = AllUnlocked});
    StartLevel();
    game->Wait(2);
    const std::size_t units = UnitCount();
    Tap("PairAutoMerge");
    Picture("booster_pair");
    EXPECT_FALSE(CanTap("PairAutoMerge"));
    EXPECT_TRUE(CanTap("Hint"));
    Tap("PairAutoMerge");
    game->Wait(1);
    EXPECT_EQ(Counter().AutoMergeBoosterCount(), 2);
    // Each merge makes one toy out of two, so two uses take away at least two: of 40 units, 38 or
    // fewer remain.
    EXPECT_LE(UnitCount(), units - 2);  // a merged toy may land on its twin
    EXPECT_EQ(Helpers("PairAutoMerge"), 1);
}

TEST_F(BoosterJourneyTest, TheHintMarksAPairForTenSeconds) {
    Start({.level = AllUnlocked});
    StartLevel();
    game->Wait(2);
    EXPECT_EQ(HintedCount(), 0);
    Tap("Hint");
    game->Wait(3);
    Picture("booster_hint");
    game->Wait(6);
    // The waits add up to 9 s here, with both toys of the pair still marked. One more second
    // completes the ten and clears them.
    EXPECT_EQ(HintedCount(), 2);
    game->Wait(1);
    EXPECT_EQ(HintedCount(), 0);
    EXPECT_EQ(Helpers("Hint"), 2);
}

TEST_F(BoosterJourneyTest, AFreezeLastsTenSecondsOfPlayThroughAPauseAndEndsWithItsAttempt) {
    Start({.level = AllUnlocked});
    StartLevel();
    Tap("Freeze");
    const int seconds = SecondsLeft();
    game->Wait(4);
    Picture("booster_freeze");
    Tap("PauseGame");
    game->Wait(20);
    Tap("PauseWindow.Resume");
    game->Wait(4.5);
    // Play has gone on for 4 + 4.5 = 8.5 s, and the 20 s of pause do not count, so the clock has
    // not moved. Two more seconds pass the tenth and it runs again.
    EXPECT_EQ(SecondsLeft(), seconds);
    game->Wait(2);
    EXPECT_LT(SecondsLeft(), seconds);

    Tap("Freeze");
    Tap("PauseGame");
    Tap("PauseWindow.Restart");
    Tap("GameplayLeaveWindow.GoToMenu");
    Tap("BriefingWindow.Play");
    Tap("SandboxAd.Close");  // this far into the game an interstitial is due
    AwaitState("GamePlayingState");
    // The second freeze was still running at the restart. If it reached into the new attempt, the
    // clock would stand still through the next 1.5 s.
    const int fullTime = SecondsLeft();
    game->Wait(1.5);
    EXPECT_LT(SecondsLeft(), fullTime);
    EXPECT_TRUE(CanTap("Freeze"));
    EXPECT_EQ(Helpers("Freeze"), 1);
}

TEST_F(BoosterJourneyTest, PreboostersAreSpentOnceAndAppliedInOrderBeforePlay) {
    Start({.level = AllUnlocked});
    OpenBriefing();
    Tap("Magnet");
    Tap("AddTime");
    Picture("briefing_with_preboosters");
    Tap("BriefingWindow.Play");
    AwaitState("GameApplyPreboostersState");
    const int seconds = SecondsLeft();
    EXPECT_FALSE(CanTap("Freeze"));
    game->Wait(0.7);
    Picture("prebooster_add_time");

    // The magnet was chosen first, yet the 20 added seconds are already on the clock at its first
    // merge, so the order of application does not follow the order of the taps.
    Await([&] { return Counter().AutoMergePreboosterCount() > 0; }, "the magnet");
    EXPECT_EQ(SecondsLeft(), seconds + 20);
    game->Wait(0.4);
    Picture("prebooster_magnet");
    AwaitState("GamePlayingState");
    EXPECT_EQ(Counter().AutoMergePreboosterCount(), 5);
    WinLevel();

    // Chosen and dropped again, and the last level's choice is forgotten.
    PlayWith({"Magnet", "Magnet"});
    AwaitState("GamePlayingState");
    // Both were spent once in the level before. A magnet dropped again costs nothing, and AddTime
    // was not chosen this time, so both stay at 2.
    EXPECT_EQ(Helpers("Magnet"), 2);
    EXPECT_EQ(Helpers("AddTime"), 2);
}

TEST_F(BoosterJourneyTest, ARestartDuringThePreboostersLeavesTheNextChoiceIntact) {
    Start({.level = AllUnlocked});
    PlayWith({"Magnet"});
    // The restart must fall while the magnet is at work, so this waits only for its first merge.
    Await([&] { return Counter().AutoMergePreboosterCount() > 0; }, "the magnet");
    Tap("PauseGame");
    Tap("PauseWindow.Restart");
    Tap("GameplayLeaveWindow.GoToMenu");
    game->Wait(5);

    Tap("AddTime");
    Tap("BriefingWindow.Play");
    Tap("SandboxAd.Close");
    AwaitState("GamePlayingState");
    // The counter now tells of the new attempt alone: AddTime is in it, and the merges of the
    // abandoned magnet are not.
    EXPECT_EQ(Counter().GetPreboosterCount(GameHelper::AddTime), 1);
    EXPECT_EQ(Counter().AutoMergePreboosterCount(), 0);
    EXPECT_EQ(Lives(), 4);
}

TEST_F(BoosterJourneyTest, TheMagnetLetsPlayBeginOnABoardWithFewerThanFivePairs) {
    Start({.level = AllUnlocked});
    ShrinkLevelsTo(4);
    PlayWith({"Magnet"});
    AwaitState("GamePlayingState");
    // Four toys make two pairs, so the magnet stops at 2 merges instead of its usual 5 and still
    // lets play begin.
    EXPECT_EQ(Counter().AutoMergePreboosterCount(), 2);
    EXPECT_EQ(Counter().GetPreboosterCount(GameHelper::Magnet), 1);
    WinLevel();
    EXPECT_EQ(Level(), AllUnlocked + 1);
}

TEST_F(BoosterJourneyTest, ALevelWonByTheMagnetHasNoOtherResult) {
    Start({.level = AllUnlocked});
    ShrinkLevelsTo(2);
    PlayWith({"Magnet"});
    ExpectOneWinAndNoTimer();
    // Its one merge joins the only two toys and wins the level, and the magnet is still paid for.
    EXPECT_EQ(Helpers("Magnet"), 2);
}

TEST_F(BoosterJourneyTest, ALevelWonByTheShakerKeepsTheChosenPreboosters) {
    // A streak of one brings the shaker, which comes before the preboosters and merges the only
    // pair. The magnet is never applied, so all three remain.
    Start({.level = AllUnlocked, .streak = 1});
    ShrinkLevelsTo(2);
    PlayWith({"Magnet"});
    ExpectOneWinAndNoTimer();
    EXPECT_EQ(Helpers("Magnet"), 3);
}

TEST_F(BoosterJourneyTest, TheShakerHasPouredOutAPairForEachWinBeforePlayBegins) {
    Start({.level = 8, .streak = 3});
    PlayWith({});
    AwaitState("StreakVictoryGettingBonusState");
    game->Wait(1.5);
    Picture("streak_shaker");
    AwaitState("GamePlayingState");
    EXPECT_EQ(Counter().AutoMergeShakerCount(), 3);
    // Nothing may still be tagged for an automatic merge once the player has the board.
    EXPECT_FALSE(game->Resolve<Engine::World>().Any(Engine::With<AutoMergeTag>()));
}

}  // namespace

}  // namespace Quarn::Pellando
