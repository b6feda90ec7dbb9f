#pragma once

#include "velto/backend/BackendService.h"
#include "velto/backend/leaderboard/LeaderboardData.h"

namespace Velto::Backend {

struct LeaderboardArgs {
    std::string profileId;
    std::string type;  // the name of the kind of board
    int scores = 0;
    int offset = 0;
    int limit = 0;
    std::string country = {};  // empty for the global list
};

/// Fetches one top list.
class LeaderboardService : public BackendService, public IRequester<LeaderboardData, LeaderboardArgs> {
public:
    Engine::Promise<LeaderboardData> Request(const LeaderboardArgs& args) override;
};

}  // namespace Velto::Backend
