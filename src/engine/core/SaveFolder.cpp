/*
 * Creates the save folder and claims it through an exclusive `flock` on a file inside, held from
 * construction to destruction. The file itself stays behind; only the lock on it counts, so a
 * leftover file blocks nobody.
 */
#include "engine/core/SaveFolder.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {

SaveFolder::SaveFolder(std::filesystem::path folder) : path(std::move(folder)) {
    const std::filesystem::path lock = path / "lock";
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        throw std::runtime_error(fmt::format("The save folder {} cannot be used: {}.", path.string(), error.message()));
    }
    try {
        Files::SetAsideUnlessFile(lock);
    } catch (const std::system_error&) {
        // The open below says why.
    }
    // `O_CLOEXEC` keeps programs started from here from inheriting the descriptor, which would
    // hold the lock after this process closes it.
    lockFile = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFile < 0) {
        const std::string cause = std::generic_category().message(errno);
        throw std::runtime_error(
            fmt::format("The save folder {} cannot be used: {}: {}.", path.string(), lock.string(), cause));
    }
    // `LOCK_NB` fails at once instead of waiting for the other holder.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws.
        close(lockFile);
        throw std::runtime_error(fmt::format("Another game is already using the save folder {}.", path.string()));
    }
}

SaveFolder::~SaveFolder() {
    close(lockFile);
}

std::filesystem::path SaveFolder::DefaultFor(std::string_view applicationName) {
    // An empty variable counts as unset. With `HOME=/home/me`, the application "Game" gets
    // `/home/me/.local/share/Game`.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / applicationName;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / applicationName;
}

}  // namespace Engine
