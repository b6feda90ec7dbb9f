/*
 * Asks the geo lookup at its own configured address, not at a request path of the backend, and
 * formats its answer without `ll`.
 */
#include "velto/backend/lookups/GeoService.h"

#include <fmt/core.h>

namespace Velto::Backend {

std::string GeoData::ToString() const {
    return fmt::format("country: {0}; region: {1}; city: {2}; metro: {3}; zip: {4}; alpha2: {5}", country, region, city,
                       metro, zip, alpha2);
}

Engine::Promise<std::optional<GeoData>> GeoService::RequestGeoData() {
    return HttpRequest<std::optional<GeoData>>({.path = backendConfig->geoUrl});
}

}  // namespace Velto::Backend
