#include "engine/core/SaveFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {

SaveFolder::SaveFolder(std::filesystem::path folder) : path(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) {
        lockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (lockFile < 0) {
            error.assign(errno, std::generic_category());
        }
    }
    if (error) {
        throw std::runtime_error(fmt::format("The save folder {} cannot be used: {}.", path.string(), error.message()));
    }
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        close(lockFile);
        throw std::runtime_error(fmt::format("Another game is already using the save folder {}.", path.string()));
    }
}

SaveFolder::~SaveFolder() {
    close(lockFile);
}

std::filesystem::path SaveFolder::DefaultFor(std::string_view applicationName) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / applicationName;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / applicationName;
}

}  // namespace Engine
