/*
 * Counts in a routine, and an expiry ends through StopCount just as a stop does.
 */
#include "ui/views/TimerCounter.h"

#include "engine/canvas/Text.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(TimerCounter);

void TimerCounter::StartCount(float seconds) {
    durationSeconds = seconds;
    OnStartCount.Invoke();
    // Two routines at once would both subtract from durationSeconds.
    StopRoutines();
    Launch(Count());
}

void TimerCounter::StopCount() {
    StopRoutines();
    timeText->SetText("");
    OnEndCount.Invoke();
}

Engine::Routine TimerCounter::Count() {
    // With a rate of 0.5, 15 seconds give 30 ticks.
    for (; durationSeconds > 0; durationSeconds -= updateRate) {
        timeText->SetText(std::to_string(std::lrint(durationSeconds)));
        OnTick.Invoke();
        co_await Engine::RealSeconds(updateRate);
    }
    OnTimerExpired.Invoke();
    StopCount();
}

}  // namespace Quarn::Pellando
