#pragma once

#include "engine/core/SaveFolder.h"

namespace Velto::Common::AppDataPath {

inline const std::filesystem::path& GetPersistentPath() {
    return Engine::SaveFolder::Current().Path();
}

}  // namespace Velto::Common::AppDataPath
