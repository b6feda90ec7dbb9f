/*
 * Watches for the loss of the backend and probes it until it answers. Probing starts from a
 * recorded outage at initialisation or from a signal that the reference service is down. A network
 * error that nobody handled only marks the service as unavailable and launches no probe itself.
 * The status keeps a second probe loop from starting beside the first.
 */
#include "device/connection/ConnectionChecker.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "velto/backend/lookups/TimeService.h"
#include "velto/http/RequestLayers.h"

namespace Quarn::Pellando {

void ConnectionChecker::Initialize() {
    // A repeated call replaces the subscriptions, so no signal is handled twice.
    subscriptions.Clear();
    subscriptions += signalBus->Subscribe(this, &ConnectionChecker::OnConnectionChanged);
    subscriptions += Engine::UnhandledRejection().Subscribe(this, &ConnectionChecker::OnUnhandledRejection);
    // An outage recorded before the subscriptions above would otherwise go unnoticed.
    CheckConnectionState();
}

void ConnectionChecker::Dispose() {
    subscriptions.Clear();
    probes.StopAll();
}

void ConnectionChecker::CheckConnectionState() {
    if (!serviceConnectionInfo->GetAvailability(ReferenceServiceType)) {
        StartCheckingConnection();
    }
}

void ConnectionChecker::StartCheckingConnection() {
    if (connectionStatus != ConnectionStatus::Checking) {
        // Set before the launch, or a routine that finished at once would have its Connected
        // overwritten.
        connectionStatus = ConnectionStatus::Checking;
        probes.Launch(CheckConnection());
    }
}

Engine::Routine ConnectionChecker::CheckConnection() {
    constexpr std::chrono::duration<float> Interval = std::chrono::milliseconds(CheckIntervalMilliseconds);
    while (true) {
        try {
            // The first probe goes out without delay, and the time it returns is not used: an
            // answer is enough.
            co_await timeService->Request();
            break;
        } catch (const std::exception&) {
            // Whatever went wrong, the backend is not back yet.
        }
        // The wait stands outside the handler because C++ forbids co_await in a catch block. The 3
        // s count from the failure, not from the start of the request.
        co_await Engine::RealSeconds(Interval.count());
    }
    Engine::Log::Info("Connection Established!");
    // Comes before the announcements, so that an outage reported by one of their listeners can
    // start a new loop.
    connectionStatus = ConnectionStatus::Connected;
    serviceConnectionInfo->SetAvailability(ReferenceServiceType, true);
    signalBus->Fire<ConnectionRestoredSignal>();
}

void ConnectionChecker::OnConnectionChanged(const InternetConnectionSignal& signal) {
    // A signal that the service is up does not end a running loop; only an answered probe does.
    if (signal.serviceType == ReferenceServiceType && !signal.status) {
        StartCheckingConnection();
    }
}

void ConnectionChecker::OnUnhandledRejection(const std::exception_ptr& error) {
    using Velto::ServerApi::IsNetworkError;
    if (IsNetworkError<Velto::Backend::HttpException>(error) ||
        IsNetworkError<Velto::Purchasing::HttpException>(error)) {
        serviceConnectionInfo->SetAvailability(ReferenceServiceType, false);
    }
}

}  // namespace Quarn::Pellando
