#pragma once

#include "engine/canvas/Graphic.h"
#include "velto/gui/animation/BasicTweenAnimator.h"

namespace Velto::GUI {

/// Fades a canvas group.
class CanvasGroupTweener : public BasicTweenAnimator {
    void Animate(float t) override;

    Engine::Handle<Engine::CanvasGroup> target;
    float fromAlpha = 0;
    float toAlpha = 1;

    ENGINE_FIELDS(CanvasGroupTweener, (BasicTweenAnimator), target, fromAlpha, toAlpha);
};

/// Blends the colour of a graphic.
/// No template of ours uses it; a window animation that blends a graphic's colour would.
class GraphicColorTweener : public BasicTweenAnimator {
    void Animate(float t) override;

    Engine::Handle<Engine::Graphic> targetGraphic;
    Engine::Color colorFrom;
    Engine::Color colorTo;

    ENGINE_FIELDS(GraphicColorTweener, (BasicTweenAnimator), targetGraphic, colorFrom, colorTo);
};

/// Slides a rectangle between two offsets from its anchors.
class RectTransformPositionTweener : public BasicTweenAnimator {
    void Animate(float t) override;

    Engine::Handle<Engine::RectTransform> target;
    Engine::Vec3 positionFrom{0};
    Engine::Vec3 positionTo{0};

    ENGINE_FIELDS(RectTransformPositionTweener, (BasicTweenAnimator), target, positionFrom, positionTo);
};

/// Scales a rectangle.
class RectTransformScaleTweener : public BasicTweenAnimator {
    void Animate(float t) override;

    Engine::Handle<Engine::RectTransform> targetRectTransform;
    Engine::Vec3 scaleFrom{1};
    Engine::Vec3 scaleTo{1};

    ENGINE_FIELDS(RectTransformScaleTweener, (BasicTweenAnimator), targetRectTransform, scaleFrom, scaleTo);
};

/// Moves any object within its parent.
/// No template of ours uses it; a window animation that slides an object would.
class TransformLocalPositionTweener : public BasicTweenAnimator {
    void Animate(float t) override;

    Engine::Handle<Engine::Object> target;
    Engine::Vec3 positionFrom{0};
    Engine::Vec3 positionTo{0};

    ENGINE_FIELDS(TransformLocalPositionTweener, (BasicTweenAnimator), target, positionFrom, positionTo);
};

}  // namespace Velto::GUI
