#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/SignalBus.h"

namespace Quarn::Pellando {

class IsGameplayTutorialChecker;
class LevelFailApplierStorage;
class LevelProgressData;
class LevelSuccessApplier;
class StreakVictorySaver;
class UserProfileDataSaver;

/// How the current try at a level stands, and the one way it ends. Every end tells the rest of the game first, so
/// that whoever describes the level hears of it as it was played, and then changes the player's progress in the
/// order written at each operation, all of it in one write: a kill keeps the whole end or none of it.
///
/// Merges and bonuses play on after a level is decided; whatever could turn that into a second result asks here
/// first. A won level is not ended again: a give-up, a leave or a restart after the win does nothing.
class LevelEnd {
public:
    LevelEnd();

    /// No level is in play, or the one in play is decided.
    bool IsOver() const { return outcome != Outcome::Open; }
    bool IsWon() const { return outcome == Outcome::Won; }

    /// The final unit is made: the streak grows, the level goes up (the gameplay tutorial's is not counted), the
    /// coins and stars are paid, and the level costs no life.
    void Win();

    /// Time is up and the extra time declined: the streak ends, and the level costs its life.
    void GiveUp();

    /// The player leaves the level in play for the menu: the streak ends, and the level costs its life.
    void Leave();

    /// The player starts the level again: the streak ends, and the level costs its life, unless it already has.
    void Restart();

private:
    enum class Outcome { None, Open, Won, Lost };

    /// Quitting in the middle of a level leaves it, and so costs what leaving costs.
    void OnApplicationQuit();
    void EndStreakAndForfeitLife();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<UserProfileDataSaver> userProfileDataSaver;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<StreakVictorySaver> streakVictorySaver;
    Engine::Injected<LevelSuccessApplier> levelSuccessApplier;
    Engine::Injected<LevelFailApplierStorage> levelFailApplierStorage;
    Engine::Injected<IsGameplayTutorialChecker> isGameplayTutorialChecker;
    Outcome outcome = Outcome::None;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
