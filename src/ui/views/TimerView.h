/*
 * Ties a low-time effect to the life of the view: Awake builds it, Update drives it, and the
 * timer's events switch it on and off.
 */
#pragma once

#include "engine/scene/Resources.h"
#include "velto/gui/animation/CanvasGroupEffect.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

class Timer;

/// Shows the level timer: blinking when time is short, iced over while it is frozen.
class TimerView : public Engine::Component {
public:
    struct TimeConverter {
        static std::string ConvertTo_MM_SS(int timeInSeconds);
    };

private:
    // Has to run before the first event or frame, because the handlers and Update use
    // lowTimeEffect without a null check.
    void Awake() override { lowTimeEffect = config->Create(*canvasGroup); }
    void OnEnable() override;
    void Update() override { lowTimeEffect->OnUpdate(); }

    void OnTimeUpdated(int seconds, bool isActive);
    void OnManuallyPaused();
    void FadeIce(float alpha);

    Engine::Injected<Timer> timer;

    int remainingSecondsForEffect = 10;
    Engine::Asset<Velto::GUI::CanvasGroupEffect> config;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Text> timerText;
    Engine::Handle<Engine::CanvasGroup> ice;
    // A duration in spite of its name, so a larger value makes the ice slower.
    float fadeSpeed = 0.5f;  // seconds

    // Owned by the view, and null until Awake.
    std::unique_ptr<Velto::GUI::IUpdateActiveable> lowTimeEffect;
    Engine::RunningRoutine iceFade;

    ENGINE_FIELDS(TimerView, (Engine::Component), remainingSecondsForEffect, config, canvasGroup, timerText, ice,
                  fadeSpeed);
};

}  // namespace Quarn::Pellando
