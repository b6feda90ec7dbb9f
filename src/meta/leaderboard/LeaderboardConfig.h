#pragma once

#include "engine/core/Describe.h"

#include <string>

namespace Quarn::Pellando {

/// How much of each list is fetched, and whose lists they are in this run.
struct LeaderboardConfig {
    int topLimit = 0;

    // The lower part, which is fetched as well for a player who is not among the top.
    int lowerTopOffset = 0;
    int lowerTopLimit = 0;

    // Set while the game runs. Ranks count from 1.
    std::string playerId;
    std::string country;
    int playerGlobalRank = 0;
    int playerLocalRank = 0;

    ENGINE_FIELDS(LeaderboardConfig, (), topLimit, lowerTopOffset, lowerTopLimit);
};

}  // namespace Quarn::Pellando
