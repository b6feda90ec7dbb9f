#pragma once

#include "engine/scene/Component.h"
#include "foundation/economy/GameHelper.h"

namespace Engine {
class SignalBus;
class SkeletonGraphic;
}  // namespace Engine

namespace Velto::GUI {
class HitAnimator;
}

namespace Quarn::Pellando {

class Timer;
struct PreboostersConfig;

/// Base of the pre-boosters' entrances: shows a skeleton for one run of its animation. A restart cuts it short.
class PreboosterAnimator : public Engine::Component {
protected:
    explicit PreboosterAnimator(GameHelper prebooster) : prebooster(prebooster) {}

    virtual void OnAnimationStart() {}
    virtual void OnAnimationComplete() = 0;

    Engine::Injected<Engine::SignalBus> signalBus;

private:
    void OnEnable() override;

    GameHelper prebooster;
    Engine::Handle<Engine::SkeletonGraphic> skeletonGraphic;

    ENGINE_FIELDS(PreboosterAnimator, (Engine::Component), skeletonGraphic);
};

/// The magnet swings in and, at its pulse, has the board pull the pairs together.
class MagnetAnimator : public PreboosterAnimator {
public:
    MagnetAnimator() : PreboosterAnimator(GameHelper::Magnet) {}

private:
    void OnAnimationStart() override;
    void OnAnimationComplete() override;

    float activationDelay = 1.5f;  // seconds

    ENGINE_FIELDS(MagnetAnimator, (PreboosterAnimator), activationDelay);
};

/// The stopwatch flies into the level timer, which then counts the extra seconds up.
class AddTimeActivator : public PreboosterAnimator {
public:
    AddTimeActivator() : PreboosterAnimator(GameHelper::AddTime) {}

private:
    void OnAnimationComplete() override;
    Engine::Routine AnimateAddingTimeAndFinishActivation();

    Engine::Injected<Timer> timer;
    Engine::Injected<PreboostersConfig> preboostersConfig;
    Engine::Handle<Velto::GUI::HitAnimator> hitAnimator;

    ENGINE_FIELDS(AddTimeActivator, (PreboosterAnimator), hitAnimator);
};

}  // namespace Quarn::Pellando
