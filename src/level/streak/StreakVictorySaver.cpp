#include "level/streak/StreakVictorySaver.h"

#include "foundation/signals/ApplicationSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/TutorialSignals.h"
#include "level/loop/LevelAttempt.h"
#include "level/loop/MenuChecker.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/progress/LevelProgressData.h"
#include "profile/progress/TutorialProgressData.h"
#include "simulation/automerge/StreakVictoryConfig.h"

namespace Quarn::Pellando {

void StreakVictorySaver::Initialize() {
    // Services subscribe before components, so a result arrives here before the core loop raises the level.
    subscriptions += signalBus->Subscribe(this, &StreakVictorySaver::OnLevelSaveResult);
    subscriptions += signalBus->Subscribe<LevelManualRestartSignal>([this] { Commit(0); });
    subscriptions += signalBus->Subscribe(this, &StreakVictorySaver::OnGoToMeta);
    subscriptions += signalBus->Subscribe<ApplicationQuitSignal>(this, &StreakVictorySaver::OnApplicationQuit);
    UpdateMergePairCount();
    CheckUnlock();
}

void StreakVictorySaver::OnLevelSaveResult(const LevelSaveResultSignal& result) {
    if (levelProgressData->streakVictoryLocked) {
        CheckUnlock();
    } else {
        Commit(result.isSuccess ? levelProgressData->victoryStreak + 1 : 0);
    }
}

void StreakVictorySaver::OnGoToMeta(const GoToMetaSignal& signal) {
    // Stored at once: the leave has already committed the life it cost, and a streak kept only in memory
    // would come back at the next start.
    if (signal.onPlaying) {
        Commit(0);
    }
}

void StreakVictorySaver::OnApplicationQuit() {
    if (!menuChecker->InMenu() && !levelAttempt->IsWon()) {
        Commit(0);
    }
}

void StreakVictorySaver::CheckUnlock() {
    if (levelProgressData->currentLevel.Value() < streakVictoryConfig->unlockOnCompleteLevel - 1) {
        return;
    }
    levelProgressData->streakVictoryLocked = false;
    if (!tutorialProgressData->IsCompleted(TutorialTypes::StreakVictory)) {
        signalBus->Fire(NeedTutorialSignal{TutorialTypes::StreakVictory});
    }
}

void StreakVictorySaver::UpdateMergePairCount() {
    streakVictoryConfig->mergePairCount =
        std::clamp(levelProgressData->victoryStreak, 0, streakVictoryConfig->maxMergePair);
}

void StreakVictorySaver::Commit(int victoryStreak) {
    levelProgressData->victoryStreak = victoryStreak;
    UpdateMergePairCount();
    userProfileDataSaver->CommitChanges(*levelProgressData);
}

}  // namespace Quarn::Pellando
