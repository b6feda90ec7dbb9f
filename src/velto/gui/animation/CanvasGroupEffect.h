#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Velto::GUI {

/// An effect that its owner switches, and drives once a frame.
class IUpdateActiveable {
public:
    virtual ~IUpdateActiveable() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void OnUpdate() = 0;
};

/// A designer's course of a canvas group's alpha over time. In JSON, `type` names the class.
class CanvasGroupEffect {
public:
    static constexpr std::string_view JsonDiscriminator = "type";

    virtual ~CanvasGroupEffect() = default;

    /// `progress` is in seconds.
    virtual float GetAlpha(float progress) const = 0;
    /// The result must not outlive the effect.
    std::unique_ptr<IUpdateActiveable> Create(Engine::CanvasGroup& target) const;

    ENGINE_FIELDS(CanvasGroupEffect, ());
};

/// From 0 to 1 and back, evenly.
class PingPongConfig : public CanvasGroupEffect {
public:
    float GetAlpha(float progress) const override;

private:
    float speed = 1;  // ways from one end to the other, a second

    ENGINE_FIELDS(PingPongConfig, (CanvasGroupEffect), speed);
};

/// Along a curve, over and over.
class AnimationCurveConfig : public CanvasGroupEffect {
public:
    float GetAlpha(float progress) const override;

private:
    std::vector<Engine::Vec2> animationCurve;  // keys of time and alpha, by rising time, joined by straight lines

    ENGINE_FIELDS(AnimationCurveConfig, (CanvasGroupEffect), animationCurve);
};

/// Plays an effect on a canvas group, in game time. Switched on again, it goes on from where it stood.
class CanvasGroupChanger : public IUpdateActiveable {
public:
    CanvasGroupChanger(Engine::CanvasGroup& target, const CanvasGroupEffect& effect) : target(target), effect(effect) {}

    void Activate() override { isActive = true; }
    void Deactivate() override;
    void OnUpdate() override;

private:
    Engine::Handle<Engine::CanvasGroup> target;
    const CanvasGroupEffect& effect;
    float progress = 0;
    bool isActive = false;
};

}  // namespace Velto::GUI
