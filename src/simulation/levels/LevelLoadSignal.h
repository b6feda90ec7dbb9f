#pragma once

#include <memory>

namespace Quarn::Pellando {

struct LevelConfig;

/// A level's board is loaded and about to be spawned.
struct LevelLoadSignal {
    std::shared_ptr<LevelConfig> levelConfig;
};

}  // namespace Quarn::Pellando
