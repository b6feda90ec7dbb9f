#pragma once

#include <filesystem>

namespace Engine {

/// The persistent data folder, held by one running game at a time.
class SaveFolder {
public:
    /// Throws, with a sentence for the player, if the folder cannot be written or another game holds it.
    explicit SaveFolder(std::filesystem::path folder);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    /// The user's data folder for an application of that name.
    static std::filesystem::path DefaultFor(std::string_view applicationName);

    const std::filesystem::path& GetPersistentPath() const { return path; }

private:
    std::filesystem::path path;
    int lockFile = -1;
};

}  // namespace Engine
