/*
 * Runs one value towards 0 or 1 and hands each step to the subclass's `Animate`. The tween writes
 * through `ForceAnimate`, which stores the value as well as showing it. The activator passes the
 * same two calls on to the animators it finds on its objects.
 */
#include "velto/gui/animation/BasicTweenAnimator.h"

namespace Velto::GUI {

ENGINE_COMPONENT(AnimationActivator);

void BasicTweenAnimator::Toggle(bool value) {
    // Not a routine of the component: switching the object off must not leave the target half way.
    tween = scheduler->Run(Engine::Tweens::Property(*this, &BasicTweenAnimator::valueCurrent,
                                                    &BasicTweenAnimator::ForceAnimate, value ? 1.0f : 0.0f, duration)
                               .Eased(ease)
                               .Unscaled(unscaledTime)
                               .Looped(loops, loopType));
}

void BasicTweenAnimator::ForceAnimate(float t) {
    // The next `Toggle` starts its tween from this field, so a jump also moves the point it sets
    // out from.
    valueCurrent = t;
    Animate(t);
}

void AnimationActivator::Toggle(bool value) {
    for (BasicTweenAnimator* animator : Animators()) {
        animator->Toggle(value);
    }
}

void AnimationActivator::ForceAnimate(float t) {
    for (BasicTweenAnimator* animator : Animators()) {
        animator->ForceAnimate(t);
    }
}

std::vector<BasicTweenAnimator*> AnimationActivator::Animators() const {
    std::vector<BasicTweenAnimator*> animators;
    // The search is made anew on each call, so animators added since the last one are found too.
    for (const auto& object : tweenAnimators.empty() ? std::vector{Engine::Handle(&GetObject())} : tweenAnimators) {
        for (const auto& component : object->Components()) {
            // The activator is not a `BasicTweenAnimator` itself, so it cannot find itself here
            // and recurse.
            if (auto* animator = dynamic_cast<BasicTweenAnimator*>(component.get())) {
                animators.push_back(animator);
            }
        }
    }
    return animators;
}

}  // namespace Velto::GUI
