/*
 * Keeps the stored win streak and the merge pair count derived from it in step. Each change of the
 * streak goes through one commit, which refreshes the pair count and saves the progress.
 */
#include "level/streak/StreakVictorySaver.h"

#include "foundation/signals/TutorialSignals.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/progress/LevelProgressData.h"
#include "profile/progress/TutorialProgressData.h"
#include "simulation/automerge/StreakVictoryConfig.h"

namespace Quarn::Pellando {

void StreakVictorySaver::Prepare() {
    UpdateMergePairCount();
    CheckUnlock();
}

void StreakVictorySaver::CountWin() {
    // The win that unlocks the streak does not count yet.
    if (levelProgressData->streakVictoryLocked) {
        CheckUnlock();
    } else {
        Commit(levelProgressData->victoryStreak + 1);
    }
}

void StreakVictorySaver::CheckUnlock() {
    // With an unlock level of 5, a current level of 4 is enough and 3 is not.
    if (levelProgressData->currentLevel.Value() < streakVictoryConfig->unlockOnCompleteLevel - 1) {
        return;
    }
    levelProgressData->streakVictoryLocked = false;
    // The request is repeated at each check until the tutorial is completed.
    if (!tutorialProgressData->IsCompleted(TutorialTypes::StreakVictory)) {
        signalBus->Fire(NeedTutorialSignal{TutorialTypes::StreakVictory});
    }
}

void StreakVictorySaver::UpdateMergePairCount() {
    // Only the pair count is capped: a streak of 7 with a maximum of 3 gives 3 pairs, and the
    // stored streak stays 7.
    streakVictoryConfig->mergePairCount =
        std::clamp(levelProgressData->victoryStreak, 0, streakVictoryConfig->maxMergePair);
}

void StreakVictorySaver::Commit(int victoryStreak) {
    levelProgressData->victoryStreak = victoryStreak;
    UpdateMergePairCount();
    userProfileDataSaver->CommitChanges(*levelProgressData);
}

}  // namespace Quarn::Pellando
