#pragma once

#include <filesystem>

namespace Testing {

/// Writes `toys-<Theme>.png` for every theme: each of its toys by name, at its size on the board, from above, from
/// below and from the four sides around; and `rests-<Theme>.png`, each toy from above in the commonest ways it
/// comes to rest when dropped.
/// It runs an engine and a window of its own, so no game may be running.
void WriteToySheets(const std::filesystem::path& folder);

}  // namespace Testing
