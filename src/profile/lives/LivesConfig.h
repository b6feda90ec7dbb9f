#pragma once

#include "foundation/economy/Price.h"
#include "profile/lives/RecoverInterfaces.h"

namespace Quarn::Pellando {

/// How many lives there are, what they cost and how fast they come back.
struct LivesConfig : ILifeRecoverConfig, ILifeMaxValueConfig {
    int MaxValue() const override { return maxValue; }
    int DelayBetweenRecovering() const override { return delayBetweenRecovering; }
    int AmountToRecover() const override { return amountToRecover; }

    int maxValue = 0;
    Price buyPrice;  // of a full set
    int amountAsRewardFromAd = 0;
    int delayBetweenRecovering = 0;  // seconds
    int amountToRecover = 0;

    ENGINE_FIELDS(LivesConfig, (), maxValue, buyPrice, amountAsRewardFromAd, delayBetweenRecovering, amountToRecover);
};

}  // namespace Quarn::Pellando
