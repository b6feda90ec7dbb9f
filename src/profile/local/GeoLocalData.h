#pragma once

#include "engine/core/JsonMapping.h"
#include "profile/local/LocalDocument.h"

namespace Velto::Backend {
struct GeoData;
}

namespace Quarn::Pellando {

/// The country that the geo lookup last answered.
class GeoLocalData : public LocalDocument {
public:
    void OnGenerate() override {}

    const std::string& Alpha2() const { return alpha2; }
    const std::string& Country() const { return country; }

    /// An empty answer changes nothing. Does not save.
    void SetData(const std::optional<Velto::Backend::GeoData>& data);

    void WriteJson(const Engine::JsonWriter& out) const;

private:
    std::string alpha2;
    std::string country;

    ENGINE_FIELDS(GeoLocalData, (), alpha2, country);
};

}  // namespace Quarn::Pellando
