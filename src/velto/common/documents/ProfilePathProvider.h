#pragma once

#include "velto/common/AppDataPath.h"

namespace Velto::Common::ProfilePathProvider {

/// A folder below the persistent one. The store makes it when it opens a document there.
inline std::filesystem::path GetPath(std::string_view folder) {
    return AppDataPath::GetPersistentPath() / folder;
}

inline std::filesystem::path GetLocalPath() {
    return GetPath("profile/local");
}

inline std::filesystem::path GetServerPath() {
    return GetPath("profile/server");
}

}  // namespace Velto::Common::ProfilePathProvider
