#pragma once

#include "engine/inject/Injected.h"
#include "foundation/economy/RewardData.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class CurrencyProgressData;
class GameHelpersProgressData;
class GameRewardsToAnimateAtMenu;
class LivesChanger;
class ResourcesProgressData;
class UserProfileDataSaver;

/// Adds a set of rewards to the player's progress, commits each part, and queues it to fly in at the menu.
class RewardApplier {
public:
    /// The analytics learn that the coins came from `source`.
    void Apply(const IRewardData& rewardData, const std::string& source = "location");

private:
    void ApplyResource(const ResourceRewardPart& part);
    void ApplyBonus(const BonusRewardPart& part);
    void ApplyCurrency(const CurrencyRewardPart& part, const std::string& source);

    Engine::InjectedLate<CurrencyProgressData> currencyProgressData;
    Engine::InjectedLate<ResourcesProgressData> resourcesProgressData;
    Engine::InjectedLate<GameHelpersProgressData> bonusesProgressData;
    Engine::Injected<LivesChanger> livesChanger;
    Engine::Injected<UserProfileDataSaver> dataSaver;
    Engine::Injected<GameRewardsToAnimateAtMenu> rewardsToAnimate;
    Engine::Injected<Engine::SignalBus> signalBus;
};

}  // namespace Quarn::Pellando
