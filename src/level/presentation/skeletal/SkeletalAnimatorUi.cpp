/*
 * Shows and plays a skeletal graphic, and times the end of a single run with a routine, which the
 * next animation stops.
 */
#include "level/presentation/skeletal/SkeletalAnimatorUi.h"

#include "engine/canvas/SkeletonGraphic.h"

namespace Quarn::Pellando {
namespace {

constexpr float ShortestWait = 1.0f;  // seconds

}  // namespace

ENGINE_COMPONENT(StandardSkeletalAnimatorUi);

void SkeletalAnimatorUi::Awake() {
    animator = RequireComponent<Engine::SkeletonGraphic>();
    if (disabledOnStart) {
        animator->SetEnabled(false);
    }
}

void SkeletalAnimatorUi::ShowAnimation(const std::string& animationName, bool loop, std::function<void()> onFinish) {
    animator->SetEnabled(true);
    const Engine::SkeletonAnimation* animation = animator->FindAnimation(animationName);
    if (animation == nullptr) {
        return;
    }
    // An earlier single run leaves the graphic frozen, and the new animation would stand still.
    animator->SetFrozen(false);
    animator->SetAnimation(animationName, loop);
    ending.Stop();
    if (!loop) {
        // An animation of 0.4 seconds still waits 1, one of 2.5 waits its full length.
        ending = Run(FreezeAfter(std::max(ShortestWait, animation->duration), std::move(onFinish)));
    }
}

Engine::Routine SkeletalAnimatorUi::FreezeAfter(float seconds, std::function<void()> onFinish) {
    co_await Engine::Seconds(seconds);
    co_await Engine::NextFrame();  // the graphic may be a frame short of its last pose
    // Freezing comes before the callback, which may itself start another animation that has to
    // stay unfrozen.
    animator->SetFrozen(true);
    if (onFinish) {
        onFinish();
    }
}

}  // namespace Quarn::Pellando
