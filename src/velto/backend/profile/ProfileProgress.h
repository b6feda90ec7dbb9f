#pragma once

#include "engine/core/JsonMapping.h"

namespace Velto::Backend {

struct BackendConfig;

/// Base of a progress document.
class BaseProgressData {
public:
    virtual ~BaseProgressData() = default;

    /// The document's key in the progress map.
    virtual std::string_view Type() const = 0;
};

/// The player's progress as the backend keeps it: each document's JSON under the document's type, in the order
/// of adding. Sections never change once they are in, so a copy is cheap and stays as it was.
class ProfileProgress {
public:
    using Section = std::pair<std::string, std::shared_ptr<const Engine::Json>>;

    /// Null when the map has no such section.
    const Engine::Json* Find(std::string_view type) const;
    void Set(std::string_view type, std::shared_ptr<const Engine::Json> json);
    const std::vector<Section>& Sections() const { return sections; }

    void ReadJson(const Engine::JsonReader& in);
    void WriteJson(const Engine::JsonWriter& out) const;

private:
    std::vector<Section> sections;
};

/// Reads the progress that a new player starts with.
struct ProfileStartProgressProvider {
    /// A resource that is missing or unreadable is logged, and gives an empty map.
    static ProfileProgress Get(const BackendConfig& config, Engine::Resources& content);
};

}  // namespace Velto::Backend
