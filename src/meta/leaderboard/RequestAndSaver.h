/*
 * Loads the leaderboards once, from Start, into the injected LeaderboardContainer, and fills in
 * the player's id, country and ranks in the LeaderboardConfig. Its routines are held in one group,
 * which lets others ask whether lists are still on their way.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/leaderboard/LeaderboardContainer.h"

namespace Engine {
class SignalBus;
}

namespace Velto::Backend {
class LeaderboardService;
}

namespace Quarn::Pellando {

class GeoLocalData;
struct LeaderboardConfig;
class UserServerProfileData;

/// Fetches the lists of players and clans, for the world and for the player's country.
class RequestAndSaver : public Engine::Component {
public:
    // The time before Start counts as fetching, so that an empty container is not taken too early
    // for a failed request.
    bool IsFetching() const { return !hasStarted || fetches.AnyRunning(); }

private:
    void Start() override;

    Engine::Routine Fetch(LeaderboardType type, LeaderboardRegionType region);
    Engine::Promise<LeaderboardContainer::Data> Request(LeaderboardType type, LeaderboardRegionType region, int offset,
                                                        int limit);
    void OnRegisterSuccess(LeaderboardType type, LeaderboardRegionType region, LeaderboardContainer::Data answer);
    // Needs the list that OnRegisterSuccess has stored: AddTopList looks it up with at(), which
    // throws when it is missing.
    void PlayerPositionSuccess(LeaderboardType type, LeaderboardRegionType region, LeaderboardContainer::Data answer);
    void AnnounceIfShown(LeaderboardType type, LeaderboardRegionType region);

    Engine::Injected<Velto::Backend::LeaderboardService> leaderboardService;
    Engine::Injected<LeaderboardContainer> leaderboardContainer;
    Engine::Injected<LeaderboardConfig> config;
    Engine::Injected<Switcher> switcher;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<GeoLocalData> geoLocalData;
    Engine::Injected<Engine::SignalBus> signalBus;

    bool hasStarted = false;
    Engine::Routines fetches;

    ENGINE_FIELDS(RequestAndSaver, (Engine::Component));
};

}  // namespace Quarn::Pellando
