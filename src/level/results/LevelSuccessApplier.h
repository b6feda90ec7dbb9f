/*
 * Declares the payer of a won level, which gathers its amounts from the settings, the combo
 * storage and the time rewarder, and passes them to the profile and the menu's queue.
 */
#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/SignalBus.h"

namespace Quarn::Pellando {

class CurrencyProgressData;
class GameRewardsToAnimateAtMenu;
class IsGameplayTutorialChecker;
class RemainedTimeRewarder;
class ResourcesProgressData;
class UserProfileDataSaver;
struct ComboRewardStorage;
struct LevelSettingsConfig;

/// Pays the coins and stars of a level won; the level's end asks it to.
class LevelSuccessApplier {
public:
    // Call it once per win, since every call adds to the counters and the queue again.
    void Pay();

private:
    // Reads the timer and combo storage live, so the result can differ between calls.
    int EarnedCoins() const;
    int OwnedCoins() const;

    Engine::Injected<LevelSettingsConfig> levelSettingsConfig;
    Engine::Injected<CurrencyProgressData> currencyProgressData;
    Engine::Injected<ResourcesProgressData> resourcesProgressData;
    Engine::Injected<UserProfileDataSaver> userProfileDataSaver;
    Engine::Injected<ComboRewardStorage> comboRewardStorage;
    Engine::Injected<IsGameplayTutorialChecker> isGameplayTutorialChecker;
    Engine::Injected<RemainedTimeRewarder> remainedTimeRewarder;
    Engine::Injected<GameRewardsToAnimateAtMenu> gameRewardsToAnimateAtMenu;
    Engine::Injected<Engine::SignalBus> signalBus;
};

}  // namespace Quarn::Pellando
