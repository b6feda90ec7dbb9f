#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Whole-file reading and writing. Every function throws `std::system_error`, naming the file.
namespace Engine::Files {

std::string Read(const std::filesystem::path& file);

/// Replaces or creates a file and its folder. Whatever happens meanwhile, it holds the old content or the new.
void Replace(const std::filesystem::path& file, std::string_view content);

/// Removes the temporary files of replacements that a kill cut short. A folder that is not there is no failure.
void RemoveUnfinished(const std::filesystem::path& folder);

/// Adds to the end of a file. A crash can leave the addition torn.
void Append(const std::filesystem::path& file, std::string_view content);

void Rename(const std::filesystem::path& file, const std::filesystem::path& newName);

/// A file that is not there is no failure.
void Remove(const std::filesystem::path& file);

/// Renames a damaged file to a name that is still free, and answers that name.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Sets aside, with a warning, what stands where a file belongs and is none, as a folder may; a link is followed, and
/// one that leads nowhere is in the way too. Answers whether something was set aside.
bool SetAsideUnlessFile(const std::filesystem::path& file);

/// Makes a folder and those above it. What stands where one of them belongs, as a file may, is set aside with a
/// warning, so that a stray file costs the folder nothing.
void MakeFolder(const std::filesystem::path& folder);

/// While it lives, every system call that writes asks `shouldFail` first and fails as on a full disk.
class FaultInjection {
public:
    explicit FaultInjection(std::function<bool()> shouldFail);
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;
};

}  // namespace Engine::Files
