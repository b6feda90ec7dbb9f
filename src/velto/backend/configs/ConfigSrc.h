#pragma once

#include "engine/core/JsonMapping.h"

namespace Engine {
class Resources;
}

namespace Velto::Backend {

/// A record of designer values that the backend can replace without a new build. Its class's name is its key.
class ConfigSrc {
public:
    virtual ~ConfigSrc() = default;

    std::string TypeName() const { return Engine::ShortTypeName(typeid(*this)); }

    /// Why the game, with that content, cannot run on these values, if it cannot. Such a source is neither stored
    /// nor used.
    virtual std::optional<std::string> FindFault([[maybe_unused]] Engine::Resources& content) const {
        return std::nullopt;
    }

    virtual void ReadJson(const Engine::JsonReader& in) = 0;
    virtual void WriteJson(const Engine::JsonWriter& out) const = 0;
};

/// Base of a source that lists its members with `ENGINE_FIELDS`.
template <class Source>
class ConfigSrcOf : public ConfigSrc {
public:
    void ReadJson(const Engine::JsonReader& in) final { Engine::ReadFields(in, static_cast<Source&>(*this)); }
    void WriteJson(const Engine::JsonWriter& out) const final {
        Engine::WriteFields(out, static_cast<const Source&>(*this));
    }
};

}  // namespace Velto::Backend
