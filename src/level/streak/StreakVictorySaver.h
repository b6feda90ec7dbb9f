#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"

namespace Quarn::Pellando {

class LevelAttempt;
class LevelProgressData;
class MenuChecker;
class TutorialProgressData;
class UserProfileDataSaver;
struct GoToMetaSignal;
struct LevelSaveResultSignal;
struct StreakVictoryConfig;

/// Counts the levels won in a row. Any other way out of a level ends the streak.
class StreakVictorySaver : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void OnLevelSaveResult(const LevelSaveResultSignal& result);
    void OnGoToMeta(const GoToMetaSignal& signal);
    void OnApplicationQuit();

    void CheckUnlock();
    void UpdateMergePairCount();
    void Commit(int victoryStreak);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<TutorialProgressData> tutorialProgressData;
    Engine::Injected<UserProfileDataSaver> userProfileDataSaver;
    Engine::Injected<StreakVictoryConfig> streakVictoryConfig;
    Engine::Injected<MenuChecker> menuChecker;
    Engine::Injected<LevelAttempt> levelAttempt;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
