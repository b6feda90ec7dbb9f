#include "level/boosters/BoostersConfig.h"

#include "engine/core/Log.h"

namespace Quarn::Pellando {

const BoosterConfig* BoostersConfig::TryGet(GameHelper booster) const {
    const auto found = boosterConfigs.find(booster);
    if (found == boosterConfigs.end()) {
        Engine::Log::Warning("Booster config not found for {0}", Engine::EnumName(booster));
        return nullptr;
    }
    return &found->second;
}

}  // namespace Quarn::Pellando
