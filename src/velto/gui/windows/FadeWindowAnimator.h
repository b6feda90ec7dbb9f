#pragma once

#include "engine/canvas/CanvasElement.h"
#include "velto/gui/windows/IWindowAnimator.h"

namespace Velto::GUI {

class UserInterfaceConfig;

/// The usual way in and out: the window fades while its content grows or shrinks a little. It runs in real time.
class FadeWindowAnimator : public IWindowAnimator {
public:
    FadeWindowAnimator(Engine::RoutineScheduler& scheduler, Engine::RectTransform& rect,
                       const UserInterfaceConfig& config, Engine::CanvasGroup& canvasGroup);

    void Show(std::function<void()> onShowingAnimationEnd) override;
    void Hide(std::function<void()> yieldClose) override;
    void Kill() override { fadeTween.Stop(); }

    /// The eased progress of the latest animation, from 0 to 1.
    float CurrentValue() const { return currentValue; }

protected:
    float startShowScale;
    float targetHideScale;

private:
    struct Look {
        float alpha;
        float scale;
    };

    void Play(Look start, Look target, std::function<void()> onEnd);

    Engine::RoutineScheduler& scheduler;
    Engine::Handle<Engine::RectTransform> rectTransform;
    const UserInterfaceConfig& config;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::RunningRoutine fadeTween;
    float currentValue = 0;
};

/// As the fade, but the content grows from nothing and shrinks to nothing.
class PopWindowAnimator : public FadeWindowAnimator {
public:
    PopWindowAnimator(Engine::RoutineScheduler& scheduler, Engine::RectTransform& rect,
                      const UserInterfaceConfig& config, Engine::CanvasGroup& canvasGroup);
};

}  // namespace Velto::GUI
