/*
 * Plays the caption's animations once each, then freezes the graphic and calls back after a wait
 * in real time.
 */
#include "level/results/LevelCompleteTextSkeletalAnimator.h"

#include "engine/canvas/SkeletonGraphic.h"

namespace Quarn::Pellando {

namespace {

constexpr float ShortestAnimation = 1;  // seconds

}  // namespace

ENGINE_COMPONENT(LevelCompleteTextSkeletalAnimator);

void LevelCompleteTextSkeletalAnimator::Awake() {
    graphic = RequireComponent<Engine::SkeletonGraphic>();
    // The graphic has to run on the same clock as the RealSeconds wait, or the two would drift
    // apart when game time is scaled.
    graphic->SetUnscaledTime(true);
    graphic->SetEnabled(false);
}

void LevelCompleteTextSkeletalAnimator::ShowAnimation(const std::string& name, std::function<void()> onFinish) {
    // Otherwise the previous wait could freeze the new animation midway.
    finishing.Stop();
    graphic->SetEnabled(true);
    if (const Engine::SkeletonAnimation* animation = graphic->FindAnimation(name)) {
        graphic->SetFrozen(false);
        graphic->SetAnimation(name, false);
        finishing = Run(FinishAfter(std::max(ShortestAnimation, animation->duration), std::move(onFinish)));
    } else if (onFinish) {
        // With nothing to play, the callback comes at once, so a caller waiting for it is not left
        // hanging.
        onFinish();
    }
}

Engine::Routine LevelCompleteTextSkeletalAnimator::FinishAfter(float seconds, std::function<void()> onFinish) {
    co_await Engine::RealSeconds(seconds);
    co_await Engine::NextFrame();
    graphic->SetFrozen(true);
    if (onFinish) {
        onFinish();
    }
}

}  // namespace Quarn::Pellando
