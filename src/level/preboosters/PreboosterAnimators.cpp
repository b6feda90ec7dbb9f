/*
 * Plays the pre-boosters' animations and turns their progress into signals. The base class shows
 * its skeleton when PreboosterActivatedSignal names its type and hides it on completion, calling a
 * hook at both moments. The magnet's hooks fire a ready signal after a delay and a finished signal
 * at the end; the add-time hook extends the timer and then reports the pre-booster as applied.
 */
#include "level/preboosters/PreboosterAnimators.h"

#include "engine/canvas/SkeletonGraphic.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "level/timer/Timer.h"
#include "simulation/automerge/PreboostersConfig.h"
#include "velto/gui/animation/HitAnimator.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(MagnetAnimator);
ENGINE_COMPONENT(AddTimeActivator);

void PreboosterAnimator::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<PreboosterActivatedSignal>([this](const PreboosterActivatedSignal& signal) {
        if (signal.preboosterType == prebooster) {
            skeletonGraphic->Restart();
            skeletonGraphic->SetActive(true);
            OnAnimationStart();
        }
    }));
    KeepWhileEnabled(skeletonGraphic->Completed.Subscribe([this] {
        skeletonGraphic->SetActive(false);
        OnAnimationComplete();
    }));
    // Skips OnAnimationComplete on purpose. Stopping the routines also drops a ready signal or a
    // timer wait that is still pending, which would otherwise fire after the restart.
    const auto cancel = [this] {
        skeletonGraphic->SetActive(false);
        StopRoutines();
    };
    KeepWhileEnabled(signalBus->Subscribe<LevelManualRestartSignal>(cancel));
    KeepWhileEnabled(signalBus->Subscribe<GoToMetaSignal>(cancel));
}

void MagnetAnimator::OnAnimationStart() {
    Launch(Engine::After(Engine::Seconds(activationDelay),
                         [this] { signalBus->Fire(PreboosterAnimationReadyToActivateSignal{GameHelper::Magnet}); }));
}

void MagnetAnimator::OnAnimationComplete() {
    // This does not report the magnet as applied: MagnetApplyingChecker does, going by merges and
    // not by the animation.
    signalBus->Fire(PreboosterAnimationFinishedSignal{GameHelper::Magnet});
}

void AddTimeActivator::OnAnimationComplete() {
    Launch(AnimateAddingTimeAndFinishActivation());
    hitAnimator->Animate();
}

Engine::Routine AddTimeActivator::AnimateAddingTimeAndFinishActivation() {
    // The report waits for the timer's animation, and so does the next pre-booster in the queue.
    co_await timer->AddWithAnimation(preboostersConfig->addTimeAmount, preboostersConfig->addTimeDuration);
    signalBus->Fire(PreboosterAppliedSignal{GameHelper::AddTime});
}

}  // namespace Quarn::Pellando
