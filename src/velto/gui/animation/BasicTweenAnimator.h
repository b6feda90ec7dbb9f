#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Velto::GUI {

/// A switchable animation between two states, off at 0 and on at 1.
class BasicTweenAnimator : public Engine::Component {
public:
    /// Sets out from wherever it stands.
    void Toggle(bool value);
    /// Jumps there. A running tween is not stopped.
    void ForceAnimate(float t);

protected:
    /// Puts the target into its state for `t`, which may lie outside 0 to 1.
    virtual void Animate(float t) = 0;

private:
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    Engine::Ease ease = Engine::Ease::OutQuad;
    int loops = 1;
    Engine::LoopType loopType = Engine::LoopType::Incremental;
    bool unscaledTime = true;
    float duration = 0;  // seconds
    float valueCurrent = 0;
    Engine::RunningRoutine tween;

    ENGINE_FIELDS(BasicTweenAnimator, (Engine::Component), ease, loops, loopType, unscaledTime, duration, valueCurrent);
};

/// Switches several tween animators together.
class AnimationActivator : public Engine::Component {
public:
    void Toggle(bool value);
    void ForceAnimate(float t);

private:
    std::vector<BasicTweenAnimator*> Animators() const;

    /// Objects, each with all the animators on it; by default its own.
    std::vector<Engine::Handle<Engine::Object>> tweenAnimators;

    ENGINE_FIELDS(AnimationActivator, (Engine::Component), tweenAnimators);
};

}  // namespace Velto::GUI
