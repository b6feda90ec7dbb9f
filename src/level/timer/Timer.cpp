/*
 * Counts the level down with one routine that wakes every second and passes each change through a
 * single setter, which informs listeners. Pausing only clears a flag, so the routine keeps waking;
 * a freeze adds a second flag that blocks ordinary resumes.
 */
#include "level/timer/Timer.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"

#include <cmath>

namespace Quarn::Pellando {

namespace {

constexpr int WarningSeconds = 5;

int RoundUp(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

ENGINE_COMPONENT(Timer);

void Timer::SetRemainingTimeInSeconds(int seconds) {
    remainingTimeInSeconds = seconds;
    TimeUpdated.Invoke(seconds, isActive);
}

void Timer::Set(float seconds) {
    SetRemainingTimeInSeconds(RoundUp(seconds));
}

void Timer::Decrement() {
    // Stops at zero, a floor that `Modify` does not have.
    SetRemainingTimeInSeconds(std::max(0, remainingTimeInSeconds - 1));
}

Engine::Routine Timer::AddWithAnimation(float secondsToAdd, float addTimeDuration) {
    const int steps = RoundUp(secondsToAdd);
    // The target is fixed at the start, so seconds that tick away meanwhile are made up by extra
    // steps. Adding 2.5 seconds over 1.5 gives 3 steps, one every half second. With nothing to
    // add, the loop and its division are never reached.
    const int target = remainingTimeInSeconds + steps;
    while (remainingTimeInSeconds < target) {
        co_await Engine::Seconds(addTimeDuration / static_cast<float>(steps));
        Modify(1);
    }
}

void Timer::Launch() {
    ticking = Run(CountDown());
    isActive = true;
}

void Timer::Stop() {
    isActive = false;
    isFreeze = false;
    ticking.Stop();
}

void Timer::Continue() {
    if (!isFreeze) {
        isActive = true;
    }
}

void Timer::ManualPause(bool fromFreezeBooster) {
    Pause();
    if (fromFreezeBooster) {
        isFreeze = true;
        ManuallyPaused.Invoke();
    }
}

void Timer::ManualContinue(bool fromFreezeBooster) {
    if (fromFreezeBooster) {
        // Cleared first, or `Continue` would still see the freeze and do nothing.
        isFreeze = false;
    }
    Continue();
}

void Timer::Tick() {
    if (!isActive) {
        return;
    }
    Modify(-1);
    // Tests for equality, so a value set straight below 5 gives no warning.
    if (remainingTimeInSeconds == WarningSeconds) {
        signalBus->Fire<FiveSecondLeftSignal>();
    }
}

void Timer::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<PauseGameSignal>(this, &Timer::Pause));
    KeepWhileEnabled(signalBus->Subscribe<ResumeGameSignal>(this, &Timer::Continue));
}

Engine::Routine Timer::CountDown() {
    while (remainingTimeInSeconds > 0) {
        co_await Engine::Seconds(1);
        Tick();
    }
    // If the seconds reach zero while paused, the routine ends without announcing it. After it
    // ends, added time runs only after a new `Launch`.
    if (isActive) {
        TimeUp.Invoke();
        signalBus->Fire<TimeIsUp>();
    }
}

}  // namespace Quarn::Pellando
