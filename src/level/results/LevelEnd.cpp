#include "level/results/LevelEnd.h"

#include "foundation/scenes/IsGameplayTutorialChecker.h"
#include "foundation/signals/ApplicationSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "level/results/LevelFailApplier.h"
#include "level/results/LevelSuccessApplier.h"
#include "level/streak/StreakVictorySaver.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/progress/LevelProgressData.h"
#include "simulation/levels/LevelLoadSignal.h"

namespace Quarn::Pellando {

LevelEnd::LevelEnd() {
    subscriptions += signalBus->Subscribe<LevelSpawnBeginSignal>([this] { outcome = Outcome::Open; });
    // The gameplay tutorial's one level spawns by itself, and is first heard of as it loads; in the core game the
    // level is open by then.
    subscriptions += signalBus->Subscribe<LevelLoadSignal>([this] {
        if (outcome == Outcome::None) {
            outcome = Outcome::Open;
        }
    });
    subscriptions += signalBus->Subscribe<GoToMetaSignal>([this] { outcome = Outcome::None; });
    subscriptions += signalBus->Subscribe<ApplicationQuitSignal>(this, &LevelEnd::OnApplicationQuit);
}

void LevelEnd::Win() {
    outcome = Outcome::Won;
    userProfileDataSaver->StoreTogether([this] {
        signalBus->Fire(LevelSaveResultSignal{.isSuccess = true});
        streakVictorySaver->CountWin();  // at the level just played, which the unlock looks at
        if (!isGameplayTutorialChecker->Check()) {
            levelProgressData->IncreaseLevel();
            userProfileDataSaver->CommitChanges(*levelProgressData);
        }
        levelSuccessApplier->Pay();
        if (levelFailApplierStorage->IsSaved()) {
            levelFailApplierStorage->Get().Settle();
        }
    });
}

void LevelEnd::GiveUp() {
    if (IsWon()) {
        return;
    }
    outcome = Outcome::Lost;
    userProfileDataSaver->StoreTogether([this] {
        signalBus->Fire(LevelSaveResultSignal{.isSuccess = false});
        EndStreakAndForfeitLife();
    });
}

void LevelEnd::Leave() {
    if (IsWon()) {
        return;  // the win has already taken the player to its windows, and on to the menu
    }
    userProfileDataSaver->StoreTogether([this] {
        signalBus->Fire(GoToMetaSignal{.onPlaying = true});
        EndStreakAndForfeitLife();
    });
}

void LevelEnd::Restart() {
    if (IsWon()) {
        return;
    }
    outcome = Outcome::Lost;
    userProfileDataSaver->StoreTogether([this] {
        signalBus->Fire<LevelManualRestartSignal>();
        EndStreakAndForfeitLife();
    });
}

void LevelEnd::OnApplicationQuit() {
    if (outcome == Outcome::Open) {
        outcome = Outcome::None;
        userProfileDataSaver->StoreTogether([this] { EndStreakAndForfeitLife(); });
    }
}

void LevelEnd::EndStreakAndForfeitLife() {
    streakVictorySaver->Clear();
    // The clear that leaving starts marks the applier for destruction, which comes at the end of the frame.
    if (levelFailApplierStorage->IsSaved()) {
        levelFailApplierStorage->Get().Forfeit();
    }
}

}  // namespace Quarn::Pellando
