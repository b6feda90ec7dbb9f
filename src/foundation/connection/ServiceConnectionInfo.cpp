/*
 * Keeps the last report for each service and announces changes on the signal bus.
 */
#include "foundation/connection/ServiceConnectionInfo.h"

#include "engine/inject/SignalBus.h"

namespace Quarn::Pellando {

void ServiceConnectionInfo::SetAvailability(ServiceType service, bool status) {
    // A service's first report fires even when it is `true`, although an unreported service
    // already counts as reachable.
    if (!availabilityMap.contains(service) || availabilityMap[service] != status) {
        // Stored before the signal, so that a listener calling `GetAvailability` sees the new
        // state.
        availabilityMap[service] = status;
        signalBus->Fire(InternetConnectionSignal{service, status});
    }
}

bool ServiceConnectionInfo::GetAvailability(ServiceType service) const {
    return !availabilityMap.contains(service) || availabilityMap.at(service);
}

}  // namespace Quarn::Pellando
