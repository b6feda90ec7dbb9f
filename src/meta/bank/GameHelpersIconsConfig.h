/*
 * Maps each helper to the name of its picture; every helper that is asked for needs an entry, as
 * at throws without one.
 */
#pragma once

#include "foundation/economy/GameHelper.h"

#include <map>
#include <string>

namespace Quarn::Pellando {

/// The picture of each helper.
class GameHelpersIconsConfig {
public:
    const std::string& GetSprite(GameHelper helper) const { return map.at(helper); }

private:
    std::map<GameHelper, std::string> map;

    ENGINE_FIELDS(GameHelpersIconsConfig, (), map);
};

}  // namespace Quarn::Pellando
