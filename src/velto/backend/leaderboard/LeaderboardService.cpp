/*
 * Asks for a stretch of one top list, with the board in the path and the range in the query.
 */
#include "velto/backend/leaderboard/LeaderboardService.h"

namespace Velto::Backend {

Engine::Promise<LeaderboardData> LeaderboardService::Request(const LeaderboardArgs& args) {
    // Type and country are escaped separately, so a slash within one cannot split it; an empty
    // country gives "/type/".
    return HttpRequest<LeaderboardData>(
        {.host = GetRequestPath(RequestType::GetLeaderboard),
         .path = "/" + Engine::EscapePathSegment(args.type) + "/" + Engine::EscapePathSegment(args.country),
         .headers = {{ServerApi::Headers::PROFILE_HEADER, args.profileId}},
         .queryParams = {{"scores", std::to_string(args.scores)},
                         {"offset", std::to_string(args.offset)},
                         {"limit", std::to_string(args.limit)}}});
}

}  // namespace Velto::Backend
