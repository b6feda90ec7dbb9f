#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Quarn::Pellando {

/// When an animation begins and how long it lasts, in seconds.
struct AnimationTimeData {
    float delayBeforeAnimation = 0;
    float duration = 0;

    ENGINE_FIELDS(AnimationTimeData, (), delayBeforeAnimation, duration);
};

/// How every level ends and what it pays. Times are seconds.
struct LevelSettingsConfig {
    int finalUnitId = 0;                // the rank whose making wins
    Engine::Vec3 finalUnitPosition{0};  // where the final unit flies to be shown, in the world
    Engine::Vec3 finalUnitRotationInDegrees{0};
    float finalUnitAnimationDuration = 0;

    float betweenFinalMergeAndAnnouncerDelay = 0;
    float textDelay = 0;
    float textShowTime = 0;

    int fixedCoinReward = 0;
    int starReward = 0;
    bool useRemainedTimeReward = false;
    float rewardPerRemainedSecond = 0;  // coins
    AnimationTimeData remainedTimeAnimationTimeData;
    AnimationTimeData comboAnimationTimeData;

    Engine::Vec3 menuAnimationCoinStartPosOffset{0};
    Engine::Vec3 menuAnimationStarStartPosOffset{0};
    float menuCoinAnimationDuration = 0;
    float menuStarAnimationDuration = 0;
    float menuGameHelperAnimationDuration = 0;

    ENGINE_FIELDS(LevelSettingsConfig, (), finalUnitId, finalUnitPosition, finalUnitRotationInDegrees,
                  finalUnitAnimationDuration, betweenFinalMergeAndAnnouncerDelay, textDelay, textShowTime,
                  fixedCoinReward, starReward, useRemainedTimeReward, rewardPerRemainedSecond,
                  remainedTimeAnimationTimeData, comboAnimationTimeData, menuAnimationCoinStartPosOffset,
                  menuAnimationStarStartPosOffset, menuCoinAnimationDuration, menuStarAnimationDuration,
                  menuGameHelperAnimationDuration);
};

}  // namespace Quarn::Pellando
