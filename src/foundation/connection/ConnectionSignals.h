#pragma once

namespace Quarn::Pellando {

enum class ServiceType { Profile };

/// A backend service was found reachable, or out of reach.
struct InternetConnectionSignal {
    ServiceType serviceType;
    bool status;
};

/// The backend answers again after it was out of reach.
struct ConnectionRestoredSignal {};

}  // namespace Quarn::Pellando
