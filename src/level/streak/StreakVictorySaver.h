#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"

namespace Quarn::Pellando {

class LevelProgressData;
class TutorialProgressData;
class UserProfileDataSaver;
struct StreakVictoryConfig;

/// Counts the levels won in a row. The level's end tells it of each result: a win counts once the streak is
/// unlocked, and any other way out of a level ends the streak.
class StreakVictorySaver {
public:
    /// At each start of a scene of levels: the bonus's pair count from the stored streak, and the unlock.
    void Prepare();

    void CountWin();
    void Clear() { Commit(0); }

private:
    void CheckUnlock();
    void UpdateMergePairCount();
    void Commit(int victoryStreak);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<TutorialProgressData> tutorialProgressData;
    Engine::Injected<UserProfileDataSaver> userProfileDataSaver;
    Engine::Injected<StreakVictoryConfig> streakVictoryConfig;
};

/// Readies the streak each time a scene of levels starts.
class StreakVictoryPreparer : public Engine::IInitializable {
public:
    void Initialize() override { streakVictorySaver->Prepare(); }

private:
    Engine::Injected<StreakVictorySaver> streakVictorySaver;
};

}  // namespace Quarn::Pellando
