#pragma once

#include "engine/scene/Blueprint.h"
#include "velto/common/loading/LoadingStage.h"

namespace Velto::Common {

/// The stages of one loading scene, in running order: `{"loadingStages": [{"type": "IdfaStage"}]}`.
struct LoadingConfig {
    std::vector<Engine::Blueprint<LoadingStage>> loadingStages;

    ENGINE_FIELDS(LoadingConfig, (), loadingStages);
};

}  // namespace Velto::Common
