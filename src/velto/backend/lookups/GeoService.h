#pragma once

#include "velto/backend/BackendService.h"

namespace Velto::Backend {

/// Where the device seems to be.
struct GeoData {
    std::string ToString() const;

    std::string country;
    std::string region;
    std::string city;
    std::vector<double> ll;  // latitude and longitude
    int metro = 0;
    int zip = 0;
    std::string alpha2;  // the country's two-letter code

    ENGINE_FIELDS(GeoData, (), country, region, city, ll, metro, zip, alpha2);
};

/// Asks the geo lookup for the device's country. The lookup may answer that it has no idea.
class GeoService : public BackendService, public IRequester<std::optional<GeoData>> {
public:
    Engine::Promise<std::optional<GeoData>> RequestGeoData();

    Engine::Promise<std::optional<GeoData>> Request() override { return RequestGeoData(); }
};

}  // namespace Velto::Backend
