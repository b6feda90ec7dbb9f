#pragma once

#include <filesystem>

namespace Velto::Common::ProfilePathProvider {

/// A folder below the persistent one. The store makes it when it opens a document there.
inline std::filesystem::path GetPath(const std::filesystem::path& persistent, std::string_view folder) {
    return persistent / folder;
}

inline std::filesystem::path GetLocalPath(const std::filesystem::path& persistent) {
    return GetPath(persistent, "profile/local");
}

inline std::filesystem::path GetServerPath(const std::filesystem::path& persistent) {
    return GetPath(persistent, "profile/server");
}

}  // namespace Velto::Common::ProfilePathProvider
