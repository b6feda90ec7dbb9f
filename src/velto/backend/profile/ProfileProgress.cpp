/*
 * Keeps progress as raw JSON sections in the order of adding, and reads the map that a new player
 * starts with. Reading goes through `Set`, so it merges into what is there: sections that the
 * input lacks stay.
 */
#include "velto/backend/profile/ProfileProgress.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "velto/backend/BackendConfig.h"

#include <algorithm>

namespace Velto::Backend {

// The map's section owns the result, so the pointer must not be kept past a `Set` of the same type
// unless something else shares that JSON.
const Engine::Json* ProfileProgress::Find(std::string_view type) const {
    const auto found = std::ranges::find(sections, type, &Section::first);
    return found == sections.end() ? nullptr : found->second.get();
}

void ProfileProgress::Set(std::string_view type, std::shared_ptr<const Engine::Json> json) {
    if (const auto known = std::ranges::find(sections, type, &Section::first); known != sections.end()) {
        // Only the pointer is replaced, so copies of the map still see the old JSON.
        known->second = std::move(json);
    } else {
        sections.emplace_back(type, std::move(json));
    }
}

void ProfileProgress::ReadJson(const Engine::JsonReader& in) {
    if (in.IsNull()) {
        return;
    }
    for (const auto& [type, section] : in.Members()) {
        Set(type, Engine::CopyJson(section.Raw()));
    }
}

void ProfileProgress::WriteJson(const Engine::JsonWriter& out) const {
    out.BeginObject();
    for (const auto& [type, json] : sections) {
        out.Member(type).SetRaw(*json);
    }
}

ProfileProgress ProfileStartProgressProvider::Get(const BackendConfig& config, Engine::Resources& content) {
    try {
        // A configured file takes the place of the resource. If it cannot be read, the result is
        // an empty map, not the shipped progress.
        if (!config.startProgressFile.empty()) {
            return Engine::FromJsonText<ProfileProgress>(Engine::Files::Read(config.startProgressFile));
        }
        ProfileProgress progress;
        Engine::ReadJson(content.LoadJson(config.startProgressPath), progress);
        return progress;
    } catch (const std::exception& error) {
        Engine::Log::Error("The start progress cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace Velto::Backend
