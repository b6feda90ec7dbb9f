/*
 * Asks the backend for four leaderboards and stores each answer for the window. Every list has its
 * own Fetch: the top rows first, then, for a rank beyond them, a second request whose rows are
 * appended. OnRegisterSuccess must run before PlayerPositionSuccess, which adds to the list that
 * the former has stored. Both end in AnnounceIfShown, so a signal goes out only for the list that
 * is chosen at that moment.
 */
#include "meta/leaderboard/RequestAndSaver.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/WindowSignals.h"
#include "meta/leaderboard/LeaderboardConfig.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/local/GeoLocalData.h"
#include "velto/backend/leaderboard/LeaderboardService.h"

namespace Quarn::Pellando {

using Velto::Backend::LeaderboardData;

namespace {

// Rows count from 0 here and the view adds 1: a first rank of 50 numbers them 50, 51 and so on,
// shown as 51, 52.
void NumberRows(LeaderboardData& list, int firstRank) {
    for (Velto::Backend::TopList& row : list.top) {
        row.rank = firstRank++;
    }
}

}  // namespace

ENGINE_COMPONENT(RequestAndSaver);

void RequestAndSaver::Start() {
    hasStarted = true;
    // The id and the country must be set before the first Launch, because Request reads them from
    // the config.
    config->playerId = userServerProfileData->UserID();
    config->country = geoLocalData->Alpha2();
    for (const LeaderboardType type : {LeaderboardType::Players, LeaderboardType::Clans}) {
        fetches.Launch(Fetch(type, LeaderboardRegionType::Global));
        fetches.Launch(Fetch(type, LeaderboardRegionType::Local));
    }
}

Engine::Routine RequestAndSaver::Fetch(LeaderboardType type, LeaderboardRegionType region) {
    try {
        LeaderboardData top = co_await Request(type, region, 0, config->topLimit);
        // Has to be read before the list is moved away. With a limit of 20, rank 20 is among the
        // top and rank 21 leads to the second request.
        const bool isBelowTheTop = top.rank > config->topLimit;
        OnRegisterSuccess(type, region, std::move(top));
        if (isBelowTheTop) {
            PlayerPositionSuccess(type, region,
                                  co_await Request(type, region, config->lowerTopOffset, config->lowerTopLimit));
        }
    } catch (const std::exception&) {
        // The list stays as it was; if there is none, the window says so.
    }
}

Engine::Promise<LeaderboardData> RequestAndSaver::Request(LeaderboardType type, LeaderboardRegionType region,
                                                          int offset, int limit) {
    // The type goes out under its enumerator's name, so renaming an enumerator changes the
    // request.
    return leaderboardService->Request({.profileId = config->playerId,
                                        .type = Engine::EnumName(type),
                                        .offset = offset,
                                        .limit = limit,
                                        .country = region == LeaderboardRegionType::Local ? config->country : ""});
}

void RequestAndSaver::OnRegisterSuccess(LeaderboardType type, LeaderboardRegionType region, LeaderboardData answer) {
    // The config holds ranks for the player only, so the rank in a clan list is not copied there.
    if (type == LeaderboardType::Players) {
        (region == LeaderboardRegionType::Global ? config->playerGlobalRank : config->playerLocalRank) = answer.rank;
    }
    NumberRows(answer, 0);
    leaderboardContainer->SetLeaderboard(type, region, std::move(answer));
    AnnounceIfShown(type, region);
}

void RequestAndSaver::PlayerPositionSuccess(LeaderboardType type, LeaderboardRegionType region,
                                            LeaderboardData answer) {
    NumberRows(answer, config->lowerTopOffset);
    for (Velto::Backend::TopList& row : answer.top) {
        leaderboardContainer->AddTopList(type, region, std::move(row));
    }
    AnnounceIfShown(type, region);
}

void RequestAndSaver::AnnounceIfShown(LeaderboardType type, LeaderboardRegionType region) {
    // A list for another tab is only stored; a click on that tab announces it later.
    if (type == switcher->type && region == switcher->regionType) {
        signalBus->Fire(LeaderboardListChangeSignal{leaderboardContainer->GetLeaderboard(type, region)});
    }
}

}  // namespace Quarn::Pellando
