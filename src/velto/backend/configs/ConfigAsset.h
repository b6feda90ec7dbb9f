#pragma once

#include "velto/backend/configs/ConfigSrc.h"

#include <functional>

namespace Velto::Backend {

/// Which version of a config document this is, and for which segment of players.
struct ConfigMeta {
    std::string ToString() const;

    std::string id = "LevelSetsConfig_1";
    std::string key = "LevelSetsConfig";  // names the source's type
    int version = 1;
    std::int64_t createdAt = 1617201034902;  // Unix milliseconds
    std::string segment = "default";

    ENGINE_FIELDS(ConfigMeta, (), id, key, version, createdAt, segment);
};

/// One config document.
struct ConfigAsset {
    ConfigMeta meta;
    std::shared_ptr<const ConfigSrc> src;  // null when this build does not know the key
};

/// Reads a JSON object as the subclass of `T` that its key names.
template <class T>
class CustomTypeConverter {
public:
    using Factories = std::map<std::string, std::function<std::unique_ptr<T>()>>;

    virtual ~CustomTypeConverter() = default;

    virtual const Factories& KnownTypes() const = 0;

    /// An empty object of the named class; for an unknown key, null and a warning.
    std::unique_ptr<T> Create(const Engine::JsonReader& object) const;
    /// The same, filled from the object's values.
    std::unique_ptr<T> ReadJson(const Engine::JsonReader& object) const;

protected:
    virtual std::string GetType(const Engine::JsonReader& object) const = 0;
    virtual Engine::JsonReader GetValue(const Engine::JsonReader& object) const = 0;
};

extern template class CustomTypeConverter<ConfigSrc>;

/// Reads `{"key": ..., "value": {...}}`. The game derives from it to list its sources.
class ConfigSrcJsonTypeConverter : public CustomTypeConverter<ConfigSrc> {
protected:
    std::string GetType(const Engine::JsonReader& object) const override;
    Engine::JsonReader GetValue(const Engine::JsonReader& object) const override;
};

/// Reads config documents, whose metadata stands beside their "value".
class ConfigAssetJsonConverter {
public:
    explicit ConfigAssetJsonConverter(const ConfigSrcJsonTypeConverter& sources) : sources(sources) {}

    ConfigAsset ReadJson(const Engine::JsonReader& object) const;

    /// The backend's whole answer. One malformed document fails all of it with an `Engine::JsonError`.
    std::vector<ConfigAsset> ReadAnswer(std::string_view text) const;

private:
    const ConfigSrcJsonTypeConverter& sources;
};

}  // namespace Velto::Backend
