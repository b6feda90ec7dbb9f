#pragma once

#include "engine/core/Describe.h"
#include "velto/common/time/TimeUtility.h"

namespace Quarn::Pellando {

/// Base of what is stored about an ad unit.
class AdUnitData {};

/// Counts the rewarded views of one placement. Times are Unix seconds by the device's clock.
class RewardedAdUnitData : public AdUnitData {
public:
    RewardedAdUnitData() = default;
    explicit RewardedAdUnitData(std::int64_t time) : periodStart(time), lastRewardedTime(time) {}

    std::int64_t PeriodStart() const { return periodStart; }
    std::int64_t LastRewardedTime() const { return lastRewardedTime; }
    int RewardCount() const { return rewardCount; }

    bool CanShow(std::int64_t period, int maxCount) {
        CheckPeriodReset(period);
        return rewardCount < maxCount;
    }

    /// A new period opens at the first check after the last one ended.
    bool CheckPeriodReset(std::int64_t period) {
        const bool isOver = Velto::Common::TimeUtility::UnixTime() - periodStart >= period;
        if (isOver) {
            ResetPeriod();
        }
        return isOver;
    }

    void ResetPeriod() {
        periodStart = Velto::Common::TimeUtility::UnixTime();
        rewardCount = 0;
    }

    void OnUserGetReward() {
        ++rewardCount;
        lastRewardedTime = Velto::Common::TimeUtility::UnixTime();
    }

private:
    std::int64_t periodStart = 0;
    std::int64_t lastRewardedTime = 0;
    int rewardCount = 0;

    ENGINE_FIELDS(RewardedAdUnitData, (), periodStart, lastRewardedTime, rewardCount);
};

}  // namespace Quarn::Pellando
