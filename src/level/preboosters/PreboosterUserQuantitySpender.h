#pragma once

#include "engine/inject/Injected.h"
#include "foundation/economy/GameHelper.h"

#include <span>
#include <vector>

namespace Quarn::Pellando {

class GameHelpersProgressData;
class UserProfileDataSaver;

/// Takes chosen pre-boosters from the player's stock. One that is not owned is skipped.
class PreboosterUserQuantitySpender {
public:
    std::vector<GameHelper> SpendAndReturnActivated(std::span<const GameHelper> chosen);

    /// Spends nothing.
    bool CheckActivateAtLeastOne(std::span<const GameHelper> chosen) const;

private:
    Engine::Injected<GameHelpersProgressData> gameHelpersProgressData;
    Engine::Injected<UserProfileDataSaver> userProfileDataSaver;
};

}  // namespace Quarn::Pellando
