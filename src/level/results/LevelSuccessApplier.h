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
struct LevelSaveResultSignal;
struct LevelSettingsConfig;

/// Pays the coins and stars of one level, if it is won.
class LevelSuccessApplier {
public:
    LevelSuccessApplier();

private:
    void OnLevelSaveResult(const LevelSaveResultSignal& result);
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
    Engine::Subscription results;
};

}  // namespace Quarn::Pellando
