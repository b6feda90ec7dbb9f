#pragma once

#include "engine/inject/Injected.h"
#include "foundation/connection/ConnectionSignals.h"

#include <map>

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

/// Which of the backend's services can be reached. One that was never reported counts as reachable.
class ServiceConnectionInfo {
public:
    /// Fires `InternetConnectionSignal`, unless the report only repeats the last one.
    void SetAvailability(ServiceType service, bool status);
    bool GetAvailability(ServiceType service) const;

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    std::map<ServiceType, bool> availabilityMap;
};

}  // namespace Quarn::Pellando
