/*
 * Keeps pairs of strings in memory and writes them as one JSON object when `Save` finds a change.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/JsonMapping.h"
#include "engine/core/Log.h"

#include <charconv>

namespace Engine {

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    try {
        if (std::filesystem::exists(file)) {
            ReadJsonText(Files::Read(file), values);
        }
    } catch (const std::exception& error) {
        Log::Warning("The preferences in {} cannot be read and start empty: {}", file.string(), error.what());
        // The map is filled in place, so a failed read may have left some entries behind.
        values.clear();
    }
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::move(fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const std::string text = GetString(key);
    int value = fallback;
    // A failed parse leaves `value` at the fallback, while "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Preferences::SetString(const std::string& key, std::string value) {
    // Compared before the assignment below. `HasKey` goes first because indexing inserts an empty
    // entry, which would make a new empty string look unchanged.
    changed |= !HasKey(key) || values[key] != value;
    values[key] = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) {
    changed |= values.erase(key) > 0;
}

void Preferences::Save() {
    if (changed) {
        saves.RunLogged("The preferences", [this] {
            Files::Replace(file, ToJsonText(values, 2));
            // Reached only if `Replace` did not throw, so a failed write stays pending.
            changed = false;
        });
    }
}

}  // namespace Engine
