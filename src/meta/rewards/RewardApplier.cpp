/*
 * Books each reward part into the matching progress data and queues the same amount for the menu
 * animation. Apply dispatches on the part's type to one helper per kind, and parts are committed
 * one by one, not as a set.
 */
#include "meta/rewards/RewardApplier.h"

#include "engine/inject/SignalBus.h"
#include "foundation/economy/InAppItemId.h"
#include "foundation/signals/EconomySignals.h"
#include "meta/rewards/GameRewardsToAnimateAtMenu.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/GameHelpersProgressData.h"
#include "profile/counters/ResourcesProgressData.h"
#include "profile/lives/LivesChanger.h"

namespace Quarn::Pellando {

void RewardApplier::Apply(const IRewardData& rewardData, const std::string& source) {
    // Set before the loop, so even a set without rewards changes the type of what is already
    // queued.
    rewardsToAnimate->SetRewardType(RewardEventType::Location);
    for (const auto& part : rewardData.Rewards()) {
        if (part->amount <= 0) {
            continue;
        }
        switch (part->Type()) {
            // The casts are unchecked and rely on Type matching the part's class.
            case RewardType::Resource: ApplyResource(static_cast<const ResourceRewardPart&>(*part)); break;
            case RewardType::Bonus: ApplyBonus(static_cast<const BonusRewardPart&>(*part)); break;
            case RewardType::Currency: ApplyCurrency(static_cast<const CurrencyRewardPart&>(*part), source); break;
            // Parts ahead of this one have been applied by then and are not rolled back.
            case RewardType::None: throw std::out_of_range("A reward part has no type");
        }
    }
}

void RewardApplier::ApplyResource(const ResourceRewardPart& part) {
    rewardsToAnimate->AddReward(part.resourceType, part.amount);
    // Lives go through LivesChanger, and no commit is made here for them.
    if (part.resourceType == ResourceType::Life) {
        livesChanger->Add(part.amount);
    } else {
        resourcesProgressData->AddValue(part.resourceType, part.amount);
        dataSaver->CommitChanges(*resourcesProgressData);
    }
}

void RewardApplier::ApplyBonus(const BonusRewardPart& part) {
    rewardsToAnimate->AddReward(part.bonusType, part.amount);
    bonusesProgressData->AddValue(part.bonusType, part.amount);
    dataSaver->CommitChanges(*bonusesProgressData);
}

void RewardApplier::ApplyCurrency(const CurrencyRewardPart& part, const std::string& source) {
    rewardsToAnimate->AddReward(part.currencyType, part.amount);
    const auto* coins = currencyProgressData->TryGetValue(CurrencyType::Soft);
    // Copied before AddValue, because the balance is read again for the signal: 100 coins and a
    // Soft part of 50 report 100 and 150.
    const int from = coins ? coins->Value() : 0;
    currencyProgressData->AddValue(part.currencyType, part.amount);
    signalBus->Fire(CurrencyActivitySignal{InAppItemId::MONEY, source, "", from, coins ? coins->Value() : 0});
    dataSaver->CommitChanges(*currencyProgressData);
}

}  // namespace Quarn::Pellando
