#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "foundation/economy/ResourceType.h"
#include "profile/counters/IValueProvider.h"
#include "profile/lives/RecoverInterfaces.h"
#include "velto/common/updates/IUpdater.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

/// Gives lives back over time while they are not full, and fires `RecoveringLifeSignal` as it counts down.
class LivesRecoverer : public Velto::Common::IRegularUpdatable, public Engine::IDisposable, public Engine::Tracked {
public:
    /// Real seconds between two ticks of the countdown.
    static constexpr float EventFireTime = 0.2f;

    /// Catches up on the time away and runs the timer; for the start of the game and for every resume.
    void Init();

    /// The stored start stays, for the next `Init` to catch up from. Once it has stopped watching the lives, a
    /// lost one no longer starts the timer, but the moment is still noted.
    void StopRecover(bool stopWatchingLives);

    float GetRemainedSecondsToRecover() const { return static_cast<float>(std::max(timeRemainedToRecover, 0.0)); }

    void UpdateManually(float deltaTime) override;
    void Dispose() override;
    bool IsDestroyed() const override { return isDestroyed; }

private:
    void Resume(std::chrono::seconds elapsed);
    void OnLivesChanged(int from, int to);
    void StartRecover(int lives, std::chrono::seconds elapsed);
    void FireRemainedTime();

    Engine::Injected<ICounterProvider<ResourceType>> valueProvider;
    Engine::Injected<ILifeIncreaser> livesChanger;
    Engine::Injected<ILifeRecoverConfig> config;
    Engine::Injected<ILifeStartRecoverTimeStorage> startStorage;
    Engine::Injected<ILifePastTimeValueRecoverApplier> pastTimeApplier;
    Engine::Injected<Velto::Common::IUpdater<Velto::Common::IRegularUpdatable>> updater;
    Engine::Injected<Engine::SignalBus> signalBus;

    Velto::Common::ObservablePropertyInt* observableLifeCount = nullptr;
    Engine::Subscription livesChanges;
    bool isWatching = false;
    bool isRecovering = false;
    bool isDestroyed = false;
    float currWaitingTime = 0;         // seconds since the last tick
    double timeRemainedToRecover = 0;  // a float would drift over the thousands of ticks in a period
};

}  // namespace Quarn::Pellando
