#pragma once

#include "level/results/IValueDecrementor.h"
#include "velto/common/AppService.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

/// The level countdown, in whole seconds of game time. One timer serves every level of the run.
class Timer : public Engine::Component, public Velto::Common::AppService<Timer>, public ITimeDecrementor {
public:
    int RemainingTimeInSeconds() const { return remainingTimeInSeconds; }
    void SetRemainingTimeInSeconds(int seconds);

    /// Rounds up.
    void Set(float seconds);
    void Modify(int seconds) { SetRemainingTimeInSeconds(remainingTimeInSeconds + seconds); }
    void Decrement() override;

    /// Adds the seconds, rounded up, one by one over about that duration. The caller runs it.
    Engine::Routine AddWithAnimation(float secondsToAdd, float addTimeDuration);

    /// Starts the one-second rhythm anew.
    void Launch();

    /// Also ends a freeze, which must not outlast its level.
    void Stop();

    /// The rhythm goes on through a pause; a tick that falls into one is lost.
    void Pause() { isActive = false; }

    /// Does nothing while the timer is frozen: only the booster that froze it lets it run again.
    void Continue();

    void ManualPause(bool fromFreezeBooster);
    void ManualContinue(bool fromFreezeBooster);

    void ReleaseActiveTimeHandleCoroutine() { ticking.Stop(); }
    void Tick();

    bool IsActive() const { return isActive; }
    bool IsFreeze() const { return isFreeze; }

    Engine::Event<int, bool> TimeUpdated;  // the seconds left, and whether they are running
    Engine::Event<> TimeUp;
    Engine::Event<> ManuallyPaused;  // by the freeze booster

private:
    void OnEnable() override;
    Engine::Routine CountDown();

    Engine::Injected<Engine::SignalBus> signalBus;
    int remainingTimeInSeconds = 0;
    bool isActive = false;
    bool isFreeze = false;
    Engine::RunningRoutine ticking;

    ENGINE_FIELDS(Timer, (Engine::Component));
};

}  // namespace Quarn::Pellando
