/*
 * Opens the chest and then loops its shine, and throws the reward icons out onto an arc in one
 * joint tween.
 */
#include "ui/windows/rewards/ChestAnimators.h"

#include "meta/rewards/RewardPrefabFactory.h"

namespace Quarn::Pellando {

using Engine::Vec3;

ENGINE_COMPONENT(RewardChestAnimator);
ENGINE_COMPONENT(RewardsSpawnAnimator);

void RewardChestAnimator::Open(std::function<void()> onFinish) {
    ShowAnimation(openAnimation, false, [this, onFinish = std::move(onFinish)] {
        ShowAnimation(loopAnimation, true);
        if (onFinish) {
            onFinish();
        }
    });
}

void RewardsSpawnAnimator::StartAnimation() {
    const auto icons = rewardPrefabFactory->SpawnRewards(*rewardData, GetObject(), &*rewardObjectsStorage);
    const float step = glm::radians(static_cast<float>(spawnAngleDelta));
    // Gives both legs the same average speed: with a push of 1.2 the path is 1.2 radii out and 0.2
    // back, 1.4 in all, so 1 second splits into about 0.86 and 0.14. The push must be above 0.5 to
    // keep the divisor positive.
    const float unit = spawnDuration / (2 * pushModifier - 1);
    const float outwards = unit * pushModifier;

    fanOut = Engine::Tweens::Sequence();
    // Centres the arc on straight up: three icons 15 degrees apart start at 105 and go on to 90
    // and 75.
    float angle = (glm::pi<float>() + step * static_cast<float>(std::ssize(icons) - 1)) / 2;
    for (Engine::Object* icon : icons) {
        icon->SetPosition(spawnPoint->Position());
        const Vec3 origin = icon->LocalPosition();
        const Vec3 way = Vec3(std::cos(angle), std::sin(angle), 0) * static_cast<float>(spawnRadius);
        fanOut.Insert(0, Engine::Tweens::LocalMove(*icon, origin + way * pushModifier, outwards));
        fanOut.Insert(outwards, Engine::Tweens::LocalMove(*icon, origin + way, spawnDuration - outwards));
        angle -= step;
    }
    Launch(fanOut);
}

}  // namespace Quarn::Pellando
