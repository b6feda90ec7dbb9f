#pragma once

#include "engine/scene/Component.h"

namespace Velto::GUI {

/// Lets an object breathe, to draw the eye. It runs in real time.
class Pulse : public Engine::Component {
    void Update() override;

    float amount = 0.04f;  // of its size
    float period = 1.4f;   // seconds
    float elapsed = 0;

    ENGINE_FIELDS(Pulse, (Engine::Component), amount, period);
};

/// The punch with which a counter or a button takes a hit. It runs in game time, and holds a `Pulse` still meanwhile.
class HitAnimator : public Engine::Component {
public:
    /// Replaces a running punch, whose callback then never runs.
    void Animate(std::function<void()> callback = {});

private:
    void SetResting(bool isResting);

    Engine::Injected<Engine::RoutineScheduler> scheduler;
    float scaleModifier = -0.3f;
    float duration = 0.25f;  // seconds
    int vibrato = 7;
    float elasticity = 0.5f;
    Engine::RunningRoutine tweener;

    ENGINE_FIELDS(HitAnimator, (Engine::Component), scaleModifier, duration, vibrato, elasticity);
};

}  // namespace Velto::GUI
