#pragma once

#include "foundation/economy/GameHelper.h"
#include "profile/counters/ChangeableProgressData.h"

namespace Quarn::Pellando {

/// The boosters and pre-boosters that the player owns.
class GameHelpersProgressData : public ChangeableProgressData<GameHelper> {
public:
    const Map& GameHelpers() const { return valuesByType; }

    static constexpr Engine::JsonKey JsonKeys[] = {{"valuesByType", "gameHelpers"}};
    ENGINE_FIELDS(GameHelpersProgressData, (), valuesByType);
};

}  // namespace Quarn::Pellando
