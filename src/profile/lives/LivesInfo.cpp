/*
 * Adds the time left in the running period to the full periods that follow it.
 */
#include "profile/lives/LivesInfo.h"

#include "profile/counters/ResourcesProgressData.h"
#include "profile/lives/LivesConfig.h"
#include "profile/lives/LivesRecoverer.h"

#include <cmath>

namespace Quarn::Pellando {

int LivesInfo::GetTimeRestoreFullHealthInSeconds() const {
    const auto untilNextLife = static_cast<int>(std::lrint(livesRecoverer->GetRemainedSecondsToRecover()));
    const auto* lives = resourcesProgressData ? resourcesProgressData->TryGetValue(ResourceType::Life) : nullptr;
    if (!lives) {
        return untilNextLife;
    }
    const int missing = livesConfig->maxValue - lives->Value();
    // The running period covers the first missing life: with 3 missing, 100 seconds left and a
    // delay of 1800, the answer is 100 + 2 * 1800 = 3700.
    return missing <= 0 ? 0 : untilNextLife + (missing - 1) * livesConfig->delayBetweenRecovering;
}

}  // namespace Quarn::Pellando
