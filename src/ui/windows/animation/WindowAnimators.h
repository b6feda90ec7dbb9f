#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/motion/Tween.h"
#include "level/presentation/flying/AnimationData.h"
#include "velto/gui/windows/IWindowAnimator.h"

namespace Quarn::Pellando {

/// Where a window moves to when it is shown, and by how much it moves away when it is hidden.
struct MoveToAnimationConfig {
    AnimationPoint showAnimationPoint;
    AnimationPoint hideAnimationPoint;

    ENGINE_FIELDS(MoveToAnimationConfig, (), showAnimationPoint, hideAnimationPoint);
};

/// The scales of a window when it is shown and when it is hidden.
struct ScaleToAnimationConfig {
    AnimationPoint showAnimationPoint;
    AnimationPoint hideAnimationPoint;

    ENGINE_FIELDS(ScaleToAnimationConfig, (), showAnimationPoint, hideAnimationPoint);
};

/// Base of the animators that play one tween at a time on a window's rectangle, in real time.
class WindowAnimatorBase : public Velto::GUI::IWindowAnimator {
public:
    explicit WindowAnimatorBase(Engine::RoutineScheduler& scheduler) : scheduler(scheduler) {}

    virtual void Initialize(Engine::RectTransform& rect, Engine::CanvasGroup& group);
    void Kill() override { currentTween.Stop(); }

protected:
    void Play(const Engine::Tween& tween, Engine::Ease ease, std::function<void()> onEnd);

    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;

private:
    Engine::RoutineScheduler& scheduler;
    Engine::RunningRoutine currentTween;
};

/// Slides a window in from its hiding place, and out again.
class MoveToWindowAnimator : public WindowAnimatorBase {
public:
    MoveToWindowAnimator(Engine::RoutineScheduler& scheduler, Engine::RectTransform& rect, Engine::CanvasGroup& group,
                         const MoveToAnimationConfig& config);

    void Show(std::function<void()> onShowingAnimationEnd) override;
    void Hide(std::function<void()> yieldClose) override;

private:
    Engine::Vec2 HidingPlace() const;
    void MoveTo(Engine::Vec2 target, const AnimationData& motion, std::function<void()> onEnd);

    MoveToAnimationConfig config;
};

/// Grows a window from nothing, and scales it away again.
/// No window of ours is animated so; one would make it as the common HUD window makes the move animator.
class ScaleToWindowAnimator : public WindowAnimatorBase {
public:
    ScaleToWindowAnimator(Engine::RoutineScheduler& scheduler, Engine::RectTransform& rect, Engine::CanvasGroup& group,
                          const ScaleToAnimationConfig& config);

    void Show(std::function<void()> onShowingAnimationEnd) override;
    void Hide(std::function<void()> yieldClose) override { ScaleTo(config.hideAnimationPoint, std::move(yieldClose)); }

private:
    void ScaleTo(const AnimationPoint& point, std::function<void()> onEnd);

    ScaleToAnimationConfig config;
};

}  // namespace Quarn::Pellando
