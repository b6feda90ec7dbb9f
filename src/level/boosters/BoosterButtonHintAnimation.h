#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class BoostersLocker;

/// How a booster's button calls for attention. Times are seconds.
struct BoosterHintConfig {
    float scaleCoefficient = 1.5f;  // at the peak of a pulse
    float scaleDuration = 0.5f;     // of each half of a pulse
    float hintInterval = 5;         // from one series of pulses to the next
    float inactiveInterval = 15;    // without a drag, before the first series
    int hintRepeat = 2;             // pulses in a series

    ENGINE_FIELDS(BoosterHintConfig, (), scaleCoefficient, scaleDuration, hintInterval, inactiveInterval, hintRepeat);
};

/// Pulses an unlocked booster's button when the player seems to be stuck.
class BoosterButtonHintAnimation : public Engine::Component {
public:
    /// Starts the idle wait anew.
    void Hint();

    /// Pulses that have begun play to their end.
    void StopHint() { hintCoroutine.Stop(); }

private:
    void OnEnable() override;
    void Start() override { Hint(); }
    Engine::Routine HintAnimationRoutine();
    void HintRepeat(int pulses);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<BoosterHintConfig> config;
    Engine::Handle<BoostersLocker> boostersLocker;
    Engine::RunningRoutine hintTween;
    Engine::RunningRoutine hintCoroutine;

    ENGINE_FIELDS(BoosterButtonHintAnimation, (Engine::Component), boostersLocker);
};

}  // namespace Quarn::Pellando
