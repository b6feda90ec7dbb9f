/*
 * Moves or scales a window's rectangle to show and hide it. The concrete animators set a starting
 * state, build a tween from their config and hand it to the base's Play, which adds easing, real
 * time and the end callback. The base keeps the running tween so that Kill can stop it.
 */
#include "ui/windows/animation/WindowAnimators.h"

namespace Quarn::Pellando {

using Engine::RectTransform;

// Must run before Show or Hide, which use the rectangle without a null test. The constructors
// below see to that.
void WindowAnimatorBase::Initialize(RectTransform& rect, Engine::CanvasGroup& group) {
    rectTransform = rect;
    canvasGroup = group;
}

void WindowAnimatorBase::Play(const Engine::Tween& tween, Engine::Ease ease, std::function<void()> onEnd) {
    currentTween = scheduler.Run(tween.Eased(ease).Unscaled().OnComplete(std::move(onEnd)));
}

MoveToWindowAnimator::MoveToWindowAnimator(Engine::RoutineScheduler& scheduler, RectTransform& rect,
                                           Engine::CanvasGroup& group, const MoveToAnimationConfig& config)
    : WindowAnimatorBase(scheduler), config(config) {
    // A virtual call made in a constructor does not reach an override in a further derived class.
    Initialize(rect, group);
}

void MoveToWindowAnimator::Show(std::function<void()> onShowingAnimationEnd) {
    // The window jumps to its hiding place first, so that the tween has a way to travel.
    rectTransform->SetAnchoredPosition(HidingPlace());
    MoveTo(config.showAnimationPoint.value, config.showAnimationPoint, std::move(onShowingAnimationEnd));
}

void MoveToWindowAnimator::Hide(std::function<void()> yieldClose) {
    MoveTo(HidingPlace(), config.hideAnimationPoint, std::move(yieldClose));
}

Engine::Vec2 MoveToWindowAnimator::HidingPlace() const {
    // The hide value is an offset from where the rectangle stands now, while the show value is an
    // absolute place. From (0, 0), an offset of (0, 300) gives (0, 300); from (0, 50) it gives (0,
    // 350).
    return rectTransform->AnchoredPosition() + Engine::Vec2(config.hideAnimationPoint.value);
}

void MoveToWindowAnimator::MoveTo(Engine::Vec2 target, const AnimationData& motion, std::function<void()> onEnd) {
    Play(Engine::Tweens::Property(*rectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                  target, motion.duration),
         motion.ease, std::move(onEnd));
}

ScaleToWindowAnimator::ScaleToWindowAnimator(Engine::RoutineScheduler& scheduler, RectTransform& rect,
                                             Engine::CanvasGroup& group, const ScaleToAnimationConfig& config)
    : WindowAnimatorBase(scheduler), config(config) {
    Initialize(rect, group);
}

void ScaleToWindowAnimator::Show(std::function<void()> onShowingAnimationEnd) {
    // Starts from nothing whatever scale the window had, then grows to the configured show value.
    rectTransform->GetObject().SetLocalScale(Engine::Vec3(0));
    ScaleTo(config.showAnimationPoint, std::move(onShowingAnimationEnd));
}

void ScaleToWindowAnimator::ScaleTo(const AnimationPoint& point, std::function<void()> onEnd) {
    Play(Engine::Tweens::Scale(rectTransform->GetObject(), point.value, point.duration), point.ease, std::move(onEnd));
}

}  // namespace Quarn::Pellando
