/*
 * Blends between two configured ends and writes the result to the target: `t` at 0 gives the
 * `from` value and at 1 the `to` value. During a toggle the base class has already eased `t`, so
 * the blends here are plain.
 */
#include "velto/gui/animation/Tweeners.h"

namespace Velto::GUI {

ENGINE_COMPONENT(CanvasGroupTweener);
ENGINE_COMPONENT(GraphicColorTweener);
ENGINE_COMPONENT(RectTransformPositionTweener);
ENGINE_COMPONENT(RectTransformScaleTweener);
ENGINE_COMPONENT(TransformLocalPositionTweener);

void CanvasGroupTweener::Animate(float t) {
    // With alphas of 0.2 and 1, a `t` of 0.5 gives 0.6.
    target->SetAlpha(Engine::Lerp(fromAlpha, toAlpha, t));
}

void GraphicColorTweener::Animate(float t) {
    targetGraphic->SetColor(Engine::Lerp(colorFrom, colorTo, t));
}

void RectTransformPositionTweener::Animate(float t) {
    target->SetAnchoredPosition(Engine::Lerp(positionFrom, positionTo, t));
}

void RectTransformScaleTweener::Animate(float t) {
    // The scale belongs to the object, not to the rectangle, hence the step through `GetObject`.
    targetRectTransform->GetObject().SetLocalScale(Engine::Lerp(scaleFrom, scaleTo, t));
}

void TransformLocalPositionTweener::Animate(float t) {
    target->SetLocalPosition(Engine::Lerp(positionFrom, positionTo, t));
}

}  // namespace Velto::GUI
