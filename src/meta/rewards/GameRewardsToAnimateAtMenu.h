/*
 * Holds granted rewards in one map per kind of good until the menu has animated them. Callers add
 * amounts and set one event type for the whole queue, and the menu side checks ContainsReward,
 * reads the maps and calls Clear.
 */
#pragma once

#include "engine/core/Log.h"
#include "foundation/economy/CurrencyType.h"
#include "foundation/economy/GameHelper.h"
#include "foundation/economy/ResourceType.h"

#include <map>

namespace Quarn::Pellando {

enum class RewardEventType { Level, Location, Purchase };

/// The rewards that the player owns already but has not yet seen arrive. A second amount of a good replaces the first.
class GameRewardsToAnimateAtMenu {
public:
    void AddReward(CurrencyType type, int value) { Queue(currencyRewards, type, value); }
    void AddReward(ResourceType type, int value) { Queue(resourceRewards, type, value); }
    void AddReward(GameHelper type, int value) { Queue(gameHelperRewards, type, value); }

    bool ContainsReward() const {
        return !currencyRewards.empty() || !resourceRewards.empty() || !gameHelperRewards.empty();
    }
    // Despite the name, reading takes nothing out: the reference is to the live map, which stays
    // filled until Clear empties it.
    const std::map<CurrencyType, int>& GiveCurrencyRewards() const { return currencyRewards; }
    const std::map<ResourceType, int>& GiveResourceRewards() const { return resourceRewards; }
    const std::map<GameHelper, int>& GiveGameHelperRewards() const { return gameHelperRewards; }

    // The last call wins, for rewards queued earlier too.
    void SetRewardType(RewardEventType type) { rewardEventType = type; }
    RewardEventType GetRewardType() const { return rewardEventType; }

    /// The reward type stays.
    void Clear() {
        currencyRewards.clear();
        resourceRewards.clear();
        gameHelperRewards.clear();
    }

private:
    template <class Key>
    static void Queue(std::map<Key, int>& rewards, Key key, int value) {
        // Zero passes this check and is stored, after which ContainsReward is true.
        if (value < 0) {
            Engine::Log::Warning("Trying to add negative value to reward");
        } else {
            // Assigns and does not add: 50 followed by 30 leaves 30.
            rewards[key] = value;
        }
    }

    std::map<CurrencyType, int> currencyRewards;
    std::map<ResourceType, int> resourceRewards;
    std::map<GameHelper, int> gameHelperRewards;
    RewardEventType rewardEventType = RewardEventType::Level;
};

}  // namespace Quarn::Pellando
