/*
 * Turns a won level into coins and stars. The coin sum is worked out first, both counters are
 * raised and saved in one commit, and the same amounts are queued for the menu to animate. The
 * time reward comes from the timer's present value, so payment must come before anything resets
 * the timer.
 */
#include "level/results/LevelSuccessApplier.h"

#include "foundation/economy/InAppItemId.h"
#include "foundation/scenes/IsGameplayTutorialChecker.h"
#include "foundation/signals/EconomySignals.h"
#include "level/combo/ComboRewarder.h"
#include "level/results/RemainedTimeRewarder.h"
#include "meta/rewards/GameRewardsToAnimateAtMenu.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/ResourcesProgressData.h"

namespace Quarn::Pellando {

void LevelSuccessApplier::Pay() {
    const int coins = EarnedCoins();
    const int stars = levelSettingsConfig->starReward;
    // Taken before the counter is raised, because the signal below reports the balance on both
    // sides of the payment.
    const int coinsBefore = OwnedCoins();

    currencyProgressData->AddValue(CurrencyType::Soft, coins);
    resourcesProgressData->AddValue(ResourceType::Star, stars);
    signalBus->Fire(CurrencyActivitySignal{
        .id = InAppItemId::MONEY, .key = "level", .productId = {}, .from = coinsBefore, .to = OwnedCoins()});
    userProfileDataSaver->CommitChanges(*currencyProgressData, *resourcesProgressData);

    gameRewardsToAnimateAtMenu->SetRewardType(RewardEventType::Level);
    gameRewardsToAnimateAtMenu->AddReward(CurrencyType::Soft, coins);
    gameRewardsToAnimateAtMenu->AddReward(ResourceType::Star, stars);
}

int LevelSuccessApplier::EarnedCoins() const {
    // With a fixed reward of 20, a combo reward of 5 and 13 seconds left at 0.5 each, 6.5 rounds
    // to 6 and the sum is 31.
    const int forTime = levelSettingsConfig->useRemainedTimeReward ? remainedTimeRewarder->GetReward() : 0;
    // The first level shows no combo, and its window counts none, so it pays none either.
    const int forCombo = isGameplayTutorialChecker->Check() ? 0 : comboRewardStorage->reward;
    return levelSettingsConfig->fixedCoinReward + forCombo + forTime;
}

int LevelSuccessApplier::OwnedCoins() const {
    const auto* coins = currencyProgressData->TryGetValue(CurrencyType::Soft);
    // A profile with no soft-currency entry counts as owning nothing.
    return coins ? coins->Value() : 0;
}

}  // namespace Quarn::Pellando
