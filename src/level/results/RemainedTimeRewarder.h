#pragma once

#include "level/timer/Timer.h"
#include "simulation/finalunit/LevelSettingsConfig.h"

#include <cmath>

namespace Quarn::Pellando {

/// Prices the seconds that the timer shows now.
class RemainedTimeRewarder {
public:
    /// In coins; a half goes to the even number.
    int GetReward() const {
        const auto seconds = static_cast<float>(timer->RemainingTimeInSeconds());
        return static_cast<int>(std::lrint(levelSettingsConfig->rewardPerRemainedSecond * seconds));
    }

private:
    Engine::Injected<LevelSettingsConfig> levelSettingsConfig;
    Engine::Injected<Timer> timer;
};

}  // namespace Quarn::Pellando
