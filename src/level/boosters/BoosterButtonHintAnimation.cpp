/*
 * Waits until the player has been idle for a while, then pulses the button in series. Play
 * starting, a drag ending, a booster used or bought begin the wait anew; a drag starting or the
 * level ending stops it. The wait and the pulses are separate routines, so stopping the first lets
 * a running pulse return to normal size.
 */
#include "level/boosters/BoosterButtonHintAnimation.h"

#include "engine/inject/SignalBus.h"
#include "engine/motion/Tween.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "level/boosters/BoostersLocker.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(BoosterButtonHintAnimation);

void BoosterButtonHintAnimation::OnEnable() {
    const auto hint = [this] { Hint(); };
    const auto stopHint = [this] { StopHint(); };
    KeepWhileEnabled(signalBus->Subscribe<PlayingStartSignal>(hint));
    KeepWhileEnabled(signalBus->Subscribe<UnitDragEndSignal>(hint));
    KeepWhileEnabled(signalBus->Subscribe<BoosterActivatedSignal>(hint));
    KeepWhileEnabled(signalBus->Subscribe<GameHelperBuySignal>(hint));
    KeepWhileEnabled(signalBus->Subscribe<UnitDragStartSignal>(stopHint));
    KeepWhileEnabled(signalBus->Subscribe<LevelSaveResultSignal>(stopHint));
    KeepWhileEnabled(signalBus->Subscribe<LevelCompleteAnnounceSignal>(stopHint));
}

void BoosterButtonHintAnimation::Hint() {
    // While locked, no wait is started.
    if (!boostersLocker->IsLocked()) {
        hintCoroutine = Run(HintAnimationRoutine());
    }
}

Engine::Routine BoosterButtonHintAnimation::HintAnimationRoutine() {
    co_await Engine::Seconds(config->inactiveInterval);
    while (true) {
        HintRepeat(config->hintRepeat);
        // Counted from the start of a series, as `HintRepeat` doesn't wait for its pulses. With
        // the defaults, series start at 15, 20 and 25 seconds; each takes 2 × (0.5 + 0.5) = 2
        // seconds, which leaves 3 of rest.
        co_await Engine::Seconds(config->hintInterval);
    }
}

void BoosterButtonHintAnimation::HintRepeat(int pulses) {
    const auto scaleTo = [this](float scale) {
        return Engine::Tweens::Scale(GetObject(), Engine::Vec3(scale), config->scaleDuration);
    };
    hintTween =
        Run(Engine::Tweens::Sequence().Append(scaleTo(config->scaleCoefficient)).Append(scaleTo(1)).Looped(pulses));
}

}  // namespace Quarn::Pellando
