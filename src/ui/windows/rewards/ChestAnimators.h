#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Resources.h"
#include "level/presentation/skeletal/SkeletalAnimatorUi.h"

namespace Quarn::Pellando {

struct LocationRewardData;
class RewardObjectsStorage;
class RewardPrefabFactory;

/// The chest of a finished location.
class RewardChestAnimator : public StandardSkeletalAnimatorUi {
public:
    /// Lifts the lid, and lets the chest shine from then on.
    void Open(std::function<void()> onFinish = {});

private:
    std::string openAnimation = "open";
    std::string loopAnimation = "loop";

    ENGINE_FIELDS(RewardChestAnimator, (StandardSkeletalAnimatorUi), openAnimation, loopAnimation);
};

/// Lets the rewards spring out of the chest and settle on an arc above it.
class RewardsSpawnAnimator : public Engine::Component {
public:
    void SetRewardData(std::shared_ptr<const LocationRewardData> data) { rewardData = std::move(data); }
    void StartAnimation();

    /// Puts the icons where they were going.
    void Complete() const { fanOut.Complete(); }

private:
    Engine::Injected<RewardObjectsStorage> rewardObjectsStorage;

    Engine::Asset<RewardPrefabFactory> rewardPrefabFactory;
    Engine::Handle<Engine::Object> spawnPoint;
    int spawnRadius = 100;     // canvas units
    int spawnAngleDelta = 15;  // degrees from one icon to the next
    float spawnDuration = 1;
    float pushModifier = 1.2f;  // how far they fly before they fall back, as a multiple of the radius

    std::shared_ptr<const LocationRewardData> rewardData;
    Engine::Tween fanOut;

    ENGINE_FIELDS(RewardsSpawnAnimator, (Engine::Component), rewardPrefabFactory, spawnPoint, spawnRadius,
                  spawnAngleDelta, spawnDuration, pushModifier);
};

}  // namespace Quarn::Pellando
