/*
 * Animates the scale of an object in two ways: a steady sine wave, and a short punch. Both write
 * the same local scale, so the punch switches the wave off while it runs and on again when it
 * completes.
 */
#include "velto/gui/animation/HitAnimator.h"

#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"

#include <numbers>

namespace Velto::GUI {

ENGINE_COMPONENT(Pulse);
ENGINE_COMPONENT(HitAnimator);

void Pulse::Update() {
    // Wrapping at the period keeps the sine's argument small, so it stays precise over a long run.
    elapsed = std::fmod(elapsed + Engine::UnscaledDeltaTime(), period);
    GetObject().SetLocalScale(Engine::Vec3(1 + amount * std::sin(2 * std::numbers::pi_v<float> * elapsed / period)));
}

void HitAnimator::Animate(std::function<void()> callback) {
    // The old punch ends before the scale goes back to 1, so the new one starts from full size.
    tweener.Stop();
    SetResting(false);
    const auto finish = [this, callback = std::move(callback)] {
        // Rest comes before the callback, so whatever the callback does to the scale or the pulse
        // stands.
        SetResting(true);
        if (callback) {
            callback();
        }
    };
    tweener = scheduler->Run(
        Engine::Tweens::PunchScale(GetObject(), Engine::Vec3(scaleModifier), duration, vibrato, elasticity)
            .OnComplete(finish));
}

void HitAnimator::SetResting(bool isResting) {
    GetObject().SetLocalScale(Engine::Vec3(1));
    if (auto* animator = GetComponent<Pulse>()) {
        animator->SetEnabled(isResting);
    }
}

}  // namespace Velto::GUI
