#pragma once

#include "foundation/economy/GameHelper.h"
#include "simulation/automerge/AutoMergeConfig.h"

#include <algorithm>
#include <map>

namespace Quarn::Pellando {

/// The helpers chosen before a level. Times are seconds.
struct PreboostersConfig {
    std::map<GameHelper, int> activatePriority;  // the highest goes first
    float delayBetweenActivations = 0;

    int pairCountToMerge = 0;      // by the magnet
    float delayBeforeMerging = 0;  // between two of its pairs
    AutoMergeConfig autoMergeConfig;

    float addTimeAmount = 0;
    float addTimeDuration = 0;  // how long the timer takes to count it up

    bool HasInvalidPreboostersForActivatePriority() const {
        return std::ranges::any_of(activatePriority, [](const auto& entry) {
            return entry.first != GameHelper::AddTime && entry.first != GameHelper::Magnet;
        });
    }

    ENGINE_FIELDS(PreboostersConfig, (), activatePriority, delayBetweenActivations, pairCountToMerge,
                  delayBeforeMerging, autoMergeConfig, addTimeAmount, addTimeDuration);
};

}  // namespace Quarn::Pellando
