#pragma once

#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "foundation/connection/ConnectionSignals.h"

namespace Engine {
class SignalBus;
}

namespace Velto::Backend {
class TimeService;
}

namespace Quarn::Pellando {

class ServiceConnectionInfo;

enum class ConnectionStatus { Connected, Checking };

/// While the backend is out of reach, asks it for the time until it answers, and then announces its return.
class ConnectionChecker : public Engine::IDisposable {
public:
    static constexpr int CheckIntervalMilliseconds = 3000;
    static constexpr ServiceType ReferenceServiceType = ServiceType::Profile;

    /// For the last loading stage: a probe during the loading would start a second login beside the first.
    void Initialize();
    void Dispose() override;

    /// Starts probing if the backend is known to be out of reach.
    void CheckConnectionState();
    void StartCheckingConnection();

private:
    Engine::Routine CheckConnection();
    void OnConnectionChanged(const InternetConnectionSignal& signal);
    void OnUnhandledRejection(const std::exception_ptr& error);

    Engine::Injected<Velto::Backend::TimeService> timeService;
    Engine::Injected<ServiceConnectionInfo> serviceConnectionInfo;
    Engine::Injected<Engine::SignalBus> signalBus;
    ConnectionStatus connectionStatus = ConnectionStatus::Connected;
    Engine::Subscriptions subscriptions;
    Engine::Routines probes;
};

}  // namespace Quarn::Pellando
