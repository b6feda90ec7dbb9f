#pragma once

#include "engine/core/SaveTries.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace Engine {

/// A small key-value store on the device. Changes reach the disk at `Save`, and when the game pauses or ends.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    ~Preferences() { Save(); }
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(const std::string& key) const { return values.contains(key); }
    std::string GetString(const std::string& key, std::string fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    void DeleteKey(const std::string& key);

    /// A failure leaves the old file whole and the changes unsaved, for the next save. It is logged once, however
    /// many tries fail after it.
    void Save();

    /// From a failed write until a write succeeds: what is in memory is not on disk.
    bool IsUnsaved() const { return saves.IsUnsaved(); }

private:
    std::filesystem::path file;
    std::map<std::string, std::string> values;
    bool changed = false;
    SaveTries saves;
};

}  // namespace Engine
