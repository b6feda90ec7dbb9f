#pragma once

#include "velto/backend/leaderboard/LeaderboardData.h"

#include <map>
#include <memory>

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(LeaderboardType, Players, Clans, Friends);

ENGINE_DEFINE_ENUM(LeaderboardRegionType, Local, Global);

/// Which list is shown. The choice lasts for the run.
struct Switcher {
    LeaderboardType type = LeaderboardType::Players;
    LeaderboardRegionType regionType = LeaderboardRegionType::Global;
};

/// The lists that have arrived in this run.
class LeaderboardContainer {
public:
    using Data = Velto::Backend::LeaderboardData;

    void SetLeaderboard(LeaderboardType type, LeaderboardRegionType region, Data data) {
        leaderboardContainers[{region, type}] = std::make_shared<Data>(std::move(data));
    }

    /// Appends a row to a list that has arrived.
    void AddTopList(LeaderboardType type, LeaderboardRegionType region, Velto::Backend::TopList row) {
        leaderboardContainers.at({region, type})->top.push_back(std::move(row));
    }

    /// Null until it has arrived.
    std::shared_ptr<const Data> GetLeaderboard(LeaderboardType type, LeaderboardRegionType region) const {
        const auto found = leaderboardContainers.find({region, type});
        return found != leaderboardContainers.end() ? found->second : nullptr;
    }

private:
    std::map<std::pair<LeaderboardRegionType, LeaderboardType>, std::shared_ptr<Data>> leaderboardContainers;
};

}  // namespace Quarn::Pellando
