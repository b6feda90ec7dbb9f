#pragma once

#include <filesystem>

namespace Testing {

/// Writes `toys-<Theme>.png` for every theme: each of its toys by name, from the front and from behind.
/// It runs an engine and a window of its own, so no game may be running.
void WriteToySheets(const std::filesystem::path& folder);

}  // namespace Testing
