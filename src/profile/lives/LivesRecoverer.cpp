/*
 * Runs the life timer: Init has the applier pay for the time away, Resume starts the countdown
 * with the part already elapsed, and UpdateManually ticks it down and pays out until the cap is
 * reached. Two flags steer this: isWatching lets a lost life start the timer, and isRecovering
 * marks that it is registered with the updater.
 */
#include "profile/lives/LivesRecoverer.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/EconomySignals.h"

namespace Quarn::Pellando {

using namespace std::chrono_literals;

void LivesRecoverer::Init() {
    observableLifeCount = valueProvider->TryProvideValue(ResourceType::Life);
    if (!observableLifeCount) {
        return;
    }
    // Watching must be off before the applier pays; otherwise the added lives would start a period
    // from zero before Resume brings the elapsed part.
    StopRecover(true);
    livesChanges = observableLifeCount->AddListener(this, &LivesRecoverer::OnLivesChanged);
    pastTimeApplier->ApplyAndReturnRemainedTime().Done(
        Guard([this](std::chrono::seconds elapsed) { Resume(elapsed); }));
}

void LivesRecoverer::Resume(std::chrono::seconds elapsed) {
    FireRemainedTime();
    isWatching = true;
    // StartRecover stores a new start only below the cap, so the old one goes first and none is
    // left to pay for when the lives are full.
    startStorage->Remove();
    StartRecover(observableLifeCount->Value(), elapsed);
}

void LivesRecoverer::OnLivesChanged(int, int to) {
    if (isWatching) {
        StartRecover(to, 0s);
    } else if (to < config->MaxValue() && !startStorage->HasTime()) {
        // Leaving in the middle of a level costs a life, and the player may never come back to this run.
        startStorage->SaveByRemainedTime(0s);
    }
}

void LivesRecoverer::StartRecover(int lives, std::chrono::seconds elapsed) {
    if (isRecovering || lives >= config->MaxValue()) {
        return;
    }
    isRecovering = true;
    startStorage->SaveByRemainedTime(elapsed);
    // Beginning at the threshold makes the first update tick at once, without a wait of 0.2
    // seconds.
    currWaitingTime = EventFireTime;
    timeRemainedToRecover = static_cast<double>(config->DelayBetweenRecovering() - elapsed.count());
    updater->Register(*this);
}

void LivesRecoverer::StopRecover(bool stopWatchingLives) {
    if (stopWatchingLives) {
        isWatching = false;
    }
    if (std::exchange(isRecovering, false)) {
        updater->Unregister(*this);
    }
}

void LivesRecoverer::UpdateManually(float) {
    // The dispatcher lets go of a client only after its next pass.
    if (!isRecovering) {
        return;
    }
    currWaitingTime += Engine::UnscaledDeltaTime();
    if (currWaitingTime <= EventFireTime) {
        return;
    }
    // Takes off the whole time waited, not a flat step: a tick after 0.25 seconds removes 0.25.
    timeRemainedToRecover -= static_cast<double>(std::exchange(currWaitingTime, 0.0f));
    if (timeRemainedToRecover <= 0) {
        livesChanger->Add(config->AmountToRecover());
        timeRemainedToRecover = config->DelayBetweenRecovering();
        startStorage->SaveByRemainedTime(0s);
    }
    FireRemainedTime();
    if (observableLifeCount->Value() >= config->MaxValue()) {
        // Watching goes on, so the next lost life starts a new period.
        StopRecover(false);
        startStorage->Remove();
    }
}

void LivesRecoverer::Dispose() {
    livesChanges.Reset();
    isDestroyed = true;  // which is enough for the dispatcher, if that is still there
}

void LivesRecoverer::FireRemainedTime() {
    signalBus->Fire(RecoveringLifeSignal{static_cast<float>(timeRemainedToRecover)});
}

}  // namespace Quarn::Pellando
