#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "velto/common/updates/IUpdater.h"

#include <optional>

namespace Engine {
class IAds;
class Input;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

class ConfigsRepository;
class IAdsShower;
class UserStateTracker;
enum class UserState;

/// Asks for an interstitial when the player has left a window untouched for long; never while the board has the focus.
class InactivityChecker : public Velto::Common::ILateUpdatable {
public:
    /// Without this call, which the loading makes only if interstitials are available, it never runs.
    void Initialize();

    /// Keeps the deadline if there is one.
    void Enable();
    void Disable();

    void LateUpdateManually(float deltaTime) override;

private:
    void Follow(UserState state);
    double FullWaitFromNow() const;

    Engine::Injected<Velto::Common::IUpdater<ILateUpdatable>> updater;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::Input> input;
    Engine::Injected<Engine::IAds> ads;
    Engine::Injected<IAdsShower> adsShower;
    Engine::Injected<UserStateTracker> userStateTracker;
    Engine::Injected<ConfigsRepository> configsRepository;
    std::optional<double> inactivityTimestamp;  // the deadline in real time; none while disabled
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
