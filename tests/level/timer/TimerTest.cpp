/*
 * Runs a level timer in a test engine and checks its warning, its end, its pauses and the time
 * added to it. The remaining time is read in whole seconds, rounded up. The timer reports through
 * a signal bus and an event of its own, and it also listens on the bus for pause and resume. `Set`
 * gives the time, and it counts down only after `Launch`.
 */
#include "level/timer/Timer.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {

namespace {

class TimerTest : public testing::Test, public Testing::TestEngine {
protected:
    // Runs while the members are built, so `bus` must be declared before `timer`. The signals are
    // declared and the bus is bound before the component is added, which needs both.
    Timer& MakeTimer() {
        bus.Declare<PauseGameSignal, ResumeGameSignal, FiveSecondLeftSignal, TimeIsUp>();
        Scope().BindReference(bus);
        return Root().AddComponent<Timer>();
    }

    Engine::SignalBus bus;
    Timer& timer = MakeTimer();
};

TEST_F(TimerTest, WarnsAtFiveSecondsAndEndsOnceAtZero) {
    std::vector<std::string> heard;
    const auto note = [&](std::string what) {
        // `what` is copied because the inner function outlives this call, and its parameter with
        // it.
        return [&, what] { heard.push_back(what + std::to_string(timer.RemainingTimeInSeconds())); };
    };
    const auto warning = bus.Subscribe<FiveSecondLeftSignal>(note("warning at "));
    const auto signal = bus.Subscribe<TimeIsUp>(note("signal at "));
    const auto event = timer.TimeUp.Subscribe(note("event at "));

    // Setting exactly five seconds must not warn: only the countdown from 6.2 may, so one warning
    // is expected.
    timer.Set(5);
    timer.Set(6.2f);
    EXPECT_EQ(timer.RemainingTimeInSeconds(), 7);
    timer.Launch();
    Wait(10);

    EXPECT_EQ(heard, (std::vector<std::string>{"warning at 5", "event at 0", "signal at 0"}));
}

TEST_F(TimerTest, AFreezeOutlastsPausesButNotItsLevel) {
    timer.Set(60);
    timer.Launch();
    timer.ManualPause(true);
    bus.Fire<PauseGameSignal>();
    bus.Fire<ResumeGameSignal>();
    // Neither the resume signal nor a continue with false lifts the freeze. Only the continue with
    // true does.
    timer.ManualContinue(false);
    Wait(3.5);
    EXPECT_EQ(timer.RemainingTimeInSeconds(), 60);

    timer.ManualContinue(true);
    Wait(2);
    EXPECT_EQ(timer.RemainingTimeInSeconds(), 58);

    timer.ManualPause(true);
    // `Stop` ends the freeze, so the next launch counts again: 58 - 1.5 leaves 56.5, which reads
    // as 57.
    timer.Stop();
    timer.Launch();
    bus.Fire<PauseGameSignal>();
    bus.Fire<ResumeGameSignal>();
    Wait(1.5);
    EXPECT_EQ(timer.RemainingTimeInSeconds(), 57);
}

TEST_F(TimerTest, AddingTimeRoundsUpAndAlwaysEnds) {
    // 2.3 counts as 3 and gives 23, while zero and negative amounts leave the 20 as they are. The
    // routine must still finish for these, or whoever waits for it would hang.
    for (const auto& [seconds, expected] : {std::pair{10.0f, 30}, {2.3f, 23}, {0.0f, 20}, {-4.0f, 20}}) {
        timer.Set(20);
        const auto adding = Service<Engine::RoutineScheduler>().Run(timer.AddWithAnimation(seconds, 1));
        Wait(1.5);
        EXPECT_FALSE(adding.IsRunning()) << seconds;
        EXPECT_EQ(timer.RemainingTimeInSeconds(), expected) << seconds;
    }
}

}  // namespace

}  // namespace Quarn::Pellando
