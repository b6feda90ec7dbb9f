/*
 * Runs writes and remembers whether the latest one failed, which decides what gets logged.
 */
#include "engine/core/SaveTries.h"

#include "engine/core/Log.h"

#include <system_error>

namespace Engine {

void SaveTries::Run(const std::function<void()>& write) {
    try {
        write();
    } catch (...) {
        unsaved = true;
        throw;
    }
    unsaved = false;
}

void SaveTries::RunLogged(std::string_view what, const std::function<void()>& write) noexcept {
    // Read first, because `Run` overwrites the flag. Two failures followed by a success log one
    // problem and then one recovery.
    const bool wasUnsaved = unsaved;
    try {
        Run(write);
        if (wasUnsaved) {
            Log::Info("{} reached the disk after all", what);
        }
    } catch (const std::system_error& error) {
        if (!wasUnsaved) {
            Log::Warning("{} cannot be saved for now, and will be saved again: {}", what, error.what());
        }
    } catch (...) {
        if (!wasUnsaved) {
            Log::Exception(std::current_exception());
        }
    }
}

}  // namespace Engine
