/*
 * Turns elapsed game time into the alpha of a canvas group. An effect describes only the course;
 * the changer it creates keeps the time and sets the alpha on each `OnUpdate` while it is active.
 */
#include "velto/gui/animation/CanvasGroupEffect.h"

#include "engine/core/Clock.h"

namespace Velto::GUI {

ENGINE_REGISTER(CanvasGroupEffect, PingPongConfig);
ENGINE_REGISTER(CanvasGroupEffect, AnimationCurveConfig);

std::unique_ptr<IUpdateActiveable> CanvasGroupEffect::Create(Engine::CanvasGroup& target) const {
    return std::make_unique<CanvasGroupChanger>(target, *this);
}

float PingPongConfig::GetAlpha(float progress) const {
    // At speed 1, a progress of 0 gives 0, 0.5 gives 0.5, 1 gives 1 and 1.5 gives 0.5 again.
    return 1 - std::abs(glm::mod(speed * progress, 2.0f) - 1);
}

float AnimationCurveConfig::GetAlpha(float progress) const {
    if (animationCurve.empty()) {
        return 1;
    }
    const float length = animationCurve.back().x;
    // A curve that ends at time 0 has no length to wrap around, and a modulo by zero would give no
    // number.
    const float time = length > 0 ? glm::mod(progress, length) : 0;
    // Taking the first key's alpha at the current time holds that alpha level until the first key
    // is reached.
    Engine::Vec2 before(time, animationCurve.front().y);
    for (const Engine::Vec2 key : animationCurve) {
        if (key.x > time) {
            return Engine::Lerp(before.y, key.y, (time - before.x) / (key.x - before.x));
        }
        before = key;
    }
    return before.y;
}

void CanvasGroupChanger::Deactivate() {
    // Only a change from on to off restores the full alpha; a repeated call leaves it alone.
    if (std::exchange(isActive, false)) {
        target->SetAlpha(1);
    }
}

void CanvasGroupChanger::OnUpdate() {
    if (isActive) {
        progress += Engine::DeltaTime();
        target->SetAlpha(effect.GetAlpha(progress));
    }
}

}  // namespace Velto::GUI
