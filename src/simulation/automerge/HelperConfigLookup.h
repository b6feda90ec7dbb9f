#pragma once

#include "engine/core/Log.h"
#include "foundation/economy/GameHelper.h"

#include <map>

namespace Quarn::Pellando {

/// Warns and gives null for a helper that is not listed.
template <class Config>
const Config* TryGetHelperConfig(const std::map<GameHelper, Config>& configs, GameHelper helper) {
    const auto found = configs.find(helper);
    if (found == configs.end()) {
        Engine::Log::Warning("Booster config not found for {0}", Engine::EnumName(helper));
        return nullptr;
    }
    return &found->second;
}

}  // namespace Quarn::Pellando
