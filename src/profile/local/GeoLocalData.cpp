/*
 * Takes over the answer of a geo lookup and writes it out as JSON.
 */
#include "profile/local/GeoLocalData.h"

#include "velto/backend/lookups/GeoService.h"

namespace Quarn::Pellando {

void GeoLocalData::SetData(const std::optional<Velto::Backend::GeoData>& data) {
    if (data) {
        alpha2 = data->alpha2;
        country = data->country;
    }
}

void GeoLocalData::WriteJson(const Engine::JsonWriter& out) const {
    Engine::WriteFields(out, *this);
    // Both values also go out under these capitalised names, besides the mapped fields.
    out.Member("Alpha2").SetString(alpha2);
    out.Member("Country").SetString(country);
}

}  // namespace Quarn::Pellando
