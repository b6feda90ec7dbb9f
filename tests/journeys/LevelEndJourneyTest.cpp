#include "engine/host/Application.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

namespace Quarn::Pellando {
namespace {

/// What a level's end is about: the stored figures that one end changes together.
struct Standing {
    int lives = 0;
    int streak = 0;
    int level = 0;
    int coins = 0;
    int stars = 0;

    friend bool operator==(const Standing&, const Standing&) = default;
};

std::string Describe(const Standing& standing) {
    return fmt::format("{} lives, streak {}, level {}, {} coins, {} stars", standing.lives, standing.streak,
                       standing.level, standing.coins, standing.stars);
}

enum class Ending { Win, GiveUp, Leave, Restart, Quit };

/// The game loses its disk at each write of a level's end in turn, and starts again from what was kept: the end is
/// stored wholly or not at all, whichever write it dies at.
class LevelEndJourneyTest : public Testing::Journey, public testing::WithParamInterface<Ending> {
protected:
    Standing Stored() { return {Lives(), Streak(), Level(), Coins(), Stars()}; }

    void StartAfresh() {
        TearDown();
        game.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        Start({.level = 5, .streak = 1});
        AwaitState("GameMetaIdleState");
    }

    /// From the menu to the last step before the level ends.
    void Reach(Ending ending) {
        StartLevel();
        if (ending == Ending::GiveUp) {
            game->Wait(SecondsLeft());
            Tap("CancelPurchase");
            AwaitWindow("StreakVictoryLoseWindow");
        } else if (ending == Ending::Leave || ending == Ending::Restart) {
            Tap("PauseGame");
            Tap(ending == Ending::Leave ? "PauseWindow.GoToMenu" : "PauseWindow.Restart");
            Tap("GameplayLeaveWindow.GoToMenu");  // which only warns of the streak
        }
    }

    void End(Ending ending) {
        switch (ending) {
            case Ending::Win:
                game->Resolve<Engine::SignalBus>().Fire(UnitsMergeSignal{
                    .rankID = game->Resolve<LevelSettingsConfig>().finalUnitId, .fromAutoMerge = true});
                break;
            case Ending::GiveUp: Tap("StreakVictoryLoseWindow.Cancel"); break;
            case Ending::Leave:
            case Ending::Restart: Tap("GameplayLeaveWindow.GoToMenu"); break;
            case Ending::Quit: game->Resolve<Engine::Application>().Quit(); break;
        }
        game->Wait(0.5);
    }

    static bool IsWhole(Ending ending, const Standing& before, const Standing& after) {
        if (ending == Ending::Win) {
            return after.lives == before.lives && after.streak == before.streak + 1 &&
                   after.level == before.level + 1 && after.coins > before.coins && after.stars == before.stars + 1;
        }
        return after == Standing{before.lives - 1, 0, before.level, before.coins, before.stars};
    }
};

TEST_P(LevelEndJourneyTest, IsStoredWhollyOrNotAtAllWhereverTheGameDies) {
    const Ending ending = GetParam();
    std::optional<Standing> before;
    for (int write = 1; write <= 60; ++write) {
        StartAfresh();
        before = before.value_or(Stored());
        Reach(ending);
        TearDown();  // a dead disk makes errors of its own
        game->LoseDiskAtWrite(write);
        End(ending);
        const bool isDead = game->DiskLostAt().has_value();
        if (isDead) {
            game.reset();  // quitting without a disk, as good as a kill
        }
        Relaunch();
        const Standing after = Stored();
        if (after != *before) {
            EXPECT_TRUE(IsWhole(ending, *before, after))
                << "dead at write " << write << ": " << Describe(*before) << " became " << Describe(after);
        }
        if (!isDead) {
            EXPECT_TRUE(IsWhole(ending, *before, after)) << "not stored: " << Describe(after);
            EXPECT_GT(write, 1) << "the end wrote nothing";
            return;
        }
        if (HasFailure()) {
            return;
        }
    }
    ADD_FAILURE() << "more writes than any end makes";
}

std::string NameOf(const testing::TestParamInfo<Ending>& info) {
    static constexpr std::array<const char*, 5> Names{"Win", "GiveUp", "Leave", "Restart", "Quit"};
    return Names.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, LevelEndJourneyTest,
                         testing::Values(Ending::Win, Ending::GiveUp, Ending::Leave, Ending::Restart, Ending::Quit),
                         NameOf);

}  // namespace
}  // namespace Quarn::Pellando
