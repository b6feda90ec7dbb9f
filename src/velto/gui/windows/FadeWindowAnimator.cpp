/*
 * Fades a window and scales its content together, driven by a single progress value. `Show` and
 * `Hide` each name a start and a target look, and `Play` blends between the two. The popping
 * variant differs only in the scales it uses for the hidden state.
 */
#include "velto/gui/windows/FadeWindowAnimator.h"

#include "engine/motion/Tween.h"
#include "velto/gui/windows/UserInterfaceConfig.h"

namespace Velto::GUI {

FadeWindowAnimator::FadeWindowAnimator(Engine::RoutineScheduler& scheduler, Engine::RectTransform& rect,
                                       const UserInterfaceConfig& config, Engine::CanvasGroup& canvasGroup)
    : startShowScale(config.StartShowScale()), targetHideScale(config.TargetHideScale()), scheduler(scheduler),
      rectTransform(rect), config(config), canvasGroup(canvasGroup) {}

void FadeWindowAnimator::Show(std::function<void()> onShowingAnimationEnd) {
    Play({.alpha = 0, .scale = startShowScale}, {.alpha = 1, .scale = 1}, std::move(onShowingAnimationEnd));
}

void FadeWindowAnimator::Hide(std::function<void()> yieldClose) {
    Play({.alpha = 1, .scale = 1}, {.alpha = 0, .scale = targetHideScale}, std::move(yieldClose));
}

void FadeWindowAnimator::Play(Look start, Look target, std::function<void()> onEnd) {
    // The tween calls this after `Play` has returned, so both looks are captured by copy.
    const auto apply = [this, start, target](float value) {
        currentValue = value;
        // Each handle is tested at every step, so a missing target skips only its own half of the
        // animation.
        if (canvasGroup) {
            canvasGroup->SetAlpha(Engine::Lerp(start.alpha, target.alpha, value));
        }
        if (rectTransform) {
            rectTransform->GetObject().SetLocalScale(Engine::Vec3(Engine::Lerp(start.scale, target.scale, value)));
        }
    };
    // Puts the start look on at once, so the window does not show its previous look until the
    // tween's first step.
    apply(0);
    fadeTween = scheduler.Run(Engine::Tweens::Progress(config.FadeDuration(), apply)
                                  .Eased(config.FadeEase())
                                  .Unscaled()
                                  .OnComplete(std::move(onEnd)));
}

PopWindowAnimator::PopWindowAnimator(Engine::RoutineScheduler& scheduler, Engine::RectTransform& rect,
                                     const UserInterfaceConfig& config, Engine::CanvasGroup& canvasGroup)
    : FadeWindowAnimator(scheduler, rect, config, canvasGroup) {
    // The base constructor has filled both scales from the config. `Show` and `Hide` read them
    // only when called, so replacing them here is enough.
    startShowScale = 0;
    targetHideScale = 0;
}

}  // namespace Velto::GUI
