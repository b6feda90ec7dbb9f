#pragma once

#include "engine/core/Describe.h"

#include <vector>

namespace Velto::Backend {

/// One row of a top list.
struct TopList {
    std::string userID;
    std::string scores;
    std::string delta;
    int rank = 0;  // not sent by the backend: whoever shows the list numbers its rows

    ENGINE_FIELDS(TopList, (), userID, scores, delta);
};

/// A stretch of a top list, and the player's rank in the whole of it.
struct LeaderboardData {
    int rank = 0;  // from 1
    int deltaUpdatePeriod = 0;
    std::vector<TopList> top;

    ENGINE_FIELDS(LeaderboardData, (), rank, deltaUpdatePeriod, top);
};

}  // namespace Velto::Backend
