/*
 * Checks the backend services at the level of HTTP: what each request looks like on the wire and
 * how its answer is decoded. Call creates a service in the test scope and runs its Request while
 * the test server gives a prepared answer. Sent then renders the request that the server received
 * last, so it belongs right after the Call it checks. Settings such as the start progress path and
 * debug mode are changed on the shared config before the call that reads them.
 */
#include "tests/support/TestBackend.h"
#include "velto/backend/abtest/AbTestService.h"
#include "velto/backend/configs/ConfigService.h"
#include "velto/backend/leaderboard/LeaderboardService.h"
#include "velto/backend/lookups/GeoService.h"
#include "velto/backend/profile/ProfileService.h"
#include "velto/backend/promo/CrossPromoService.h"
#include "velto/backend/promo/EventService.h"

#include <gmock/gmock.h>

namespace Velto::Backend {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class BackendServicesTest : public testing::Test, public Testing::TestBackend {
protected:
    // Builds a new service for each call, so nothing held in a service object carries over to the
    // next. Exceptions from decoding reach the test, which the commit test relies on.
    template <class Service>
    auto Call(std::string answer, const auto&... args) {
        const auto service = Scope().Create<Service>();
        return Answered(std::move(answer), [&] { return service->Request(args...); });
    }

    /// The last request: method, target, the backend's own headers and the body.
    std::string Sent() {
        // Needs at least one received request, since back() on an empty list is undefined.
        const auto request = server.Received().back();
        std::string text = request.method + " " + request.target;
        for (const auto& [name, value] : request.headers) {
            // Other headers are left out, so the expected texts do not depend on what the HTTP
            // client adds by itself.
            text += name.starts_with("X-") ? " " + name + ":" + value : "";
        }
        return request.body.empty() ? text : text + " " + request.body;
    }
};

TEST_F(BackendServicesTest, RegistersEvenWithoutAStartProgress) {
    // Without a readable start progress the registration still goes out, with an empty progress
    // object and one logged error.
    config.startProgressPath = "Missing";
    const RegisterData data = Call<ProfileService>(R"({"_id": "p", "supportId": "S", "createdAt": 5000000000})",
                                                   RegisterArgs{{DeviceToken{"d", std::nullopt}}, "1.2.3"});
    EXPECT_EQ(Sent(), R"(POST /profile/v3?gameVersion=1.2.3 X-Session-Id:0 )"
                      R"({"auth":{"vendorId":"d","adId":null,"type":"Device"},"progress":{}})");
    EXPECT_EQ(data.id, "p");
    // Five billion does not fit in 32 bits, so this fails if the time is narrowed on the way.
    EXPECT_EQ(data.createdAt, 5'000'000'000);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(BackendServicesTest, AProfileComesBackFromLoginAndIsStoredAndCommittedUnchanged) {
    // The keys are out of alphabetical order and hold an unknown list, a fraction and a null, so
    // sorting or dropping anything would change the text compared below.
    const std::string progress = R"({"Zebra":{"unknown":[1,2.5]},"Apple":{"value":null}})";
    const std::string profile = R"({"_id":"p","version":7,"updatedAt":2,"createdAt":1,"commands":{},"progress":)" +
                                progress + R"(,"lastSessionId":"s","supportId":"S","tags":{},"latestJwtPayload":""})";
    const std::string tokens = R"([{"jwt":"j","type":"AppleIdJwt"},{"vendorId":"d","adId":"d","type":"Device"}])";

    const LoginResponse login = Call<ProfileService>(R"({"tokenType": "Device", "profile": )" + profile + "}",
                                                     Engine::FromJsonText<std::vector<VendorToken>>(tokens));
    EXPECT_EQ(Sent(), "POST /profile/v3/tokens " + tokens);
    EXPECT_EQ(Engine::ToJsonText(login.profile), profile);

    // The session answer comes back as raw text, with its JSON quotes still on it.
    EXPECT_EQ(Call<ProfileService>("\"next\"", SessionArgs{"p", "s"}), "\"next\"");
    EXPECT_EQ(Sent(), "GET / X-Profile-Id:p X-Session-Id:s");

    const CommitArgs commit{login.profile->progress, "p", "next", 0};
    EXPECT_EQ(Call<ProfileService>(R"({"commitId": 8})", commit).commitId, 8);
    EXPECT_EQ(Sent(), "PUT /profile/v1?commitId=0 X-Profile-Id:p X-Session-Id:next " + progress);
    // An answer without commitId must throw rather than pass for a commit numbered 0.
    EXPECT_THROW(Call<ProfileService>("{}", commit), Engine::JsonError);

    EXPECT_EQ(Call<ProfileService>("200", SyncArgs{"p", {GooglePlayToken{"c"}}}), 200);
    EXPECT_EQ(Sent(), R"(POST /profile/v2/sync X-Profile-Id:p {"authCode":"c","type":"GooglePlay"})");
}

TEST_F(BackendServicesTest, InDebugModeACommitAndItsRequestAreLoggedWithoutThePlayersProgress) {
    // Verbose logging is switched through a static call, so it is turned off again below, before
    // the checks.
    Engine::Log::SetVerbose(true);
    config.debugMode = true;
    Scope().Resolve<RequestLayer>().debugMode = true;
    const auto progress = Engine::FromJsonText<ProfileProgress>(R"({"Coins": {"value": 4321}})");

    Call<ProfileService>(R"({"commitId": 1})", CommitArgs{progress, "p", "s", 0});
    Engine::Log::SetVerbose(false);

    EXPECT_EQ(Sent(), R"(PUT /profile/v1?commitId=0 X-Profile-Id:p X-Session-Id:s {"Coins":{"value":4321}})");
    EXPECT_THAT(log.Infos(), Contains(StartsWith("Sending content: *** (")));
    EXPECT_THAT(log.Infos(), Contains(StartsWith("sending http request: method=PUT")));
    // Each also holds for an empty list; the two checks above make sure that there were messages
    // to search. The amount did go out in the request, so its absence here is down to the logging.
    EXPECT_THAT(log.Infos(), Each(Not(HasSubstr("4321"))));
}

TEST_F(BackendServicesTest, TheStartUpLookupsSpeakTheBackendsFormats) {
    EXPECT_EQ(Call<GeoService>(R"({"country": "Peru", "ll": [-12.0, -77], "alpha2": "PE"})")->alpha2, "PE");
    EXPECT_EQ(Sent(), "GET /geo/v1");

    const auto group = Call<AbTestService>(R"({"abTestId": "t", "groupLabel": "B"})",
                                           AbTestArgs{"", {{"adId", "p>>>"}, {"user_level", 12}}});
    // The + and = in data are expected as they stand, not percent-encoded; escaping all query
    // values alike would change this format.
    EXPECT_EQ(Sent(),
              "GET "
              "/ab-test/v3/"
              "assignment?version=1.2.3&profileId=1&platform=google&data=eyJhZElkIjoicD4+PiIsInVzZXJfbGV2ZWwiOjEyfQ==");
    // The answer has no value for active, which prints as empty instead of failing the decoding.
    EXPECT_EQ(group->ToString(), "(id: t, group: B, active: )");

    // The answer is not JSON, so this passes only if the service hands the text on unparsed.
    EXPECT_EQ(Call<ConfigService>("not decoded", RequestConfigArgs{"p", {}}), "not decoded");
    EXPECT_EQ(Sent(), R"(POST / X-Profile-Id:p {"availableConfigs":{},"deviceData":)"
                      R"({"version":"","device":"","platform":"","abTestId":"","abTestGroup":""}})");
}

TEST_F(BackendServicesTest, TheLeaderboardsTypeAndCountryCannotLeaveTheirPlaceInThePath) {
    const LeaderboardData board =
        Call<LeaderboardService>(R"({"rank": 4, "top": [{"userID": "u", "scores": "9", "delta": "0", "rank": 1}]})",
                                 LeaderboardArgs{"p", "Players", 0, 100, 50, "../a?b"});
    // The dots, the slash and the question mark are all escaped, so "../a?b" stays one path
    // segment and cannot start the query early.
    EXPECT_EQ(Sent(), "GET /top/v1/Players/%2E%2E%2Fa%3Fb?scores=0&offset=100&limit=50 X-Profile-Id:p");
    EXPECT_EQ(board.rank, 4);
    EXPECT_EQ(board.top.at(0).scores, "9");
    // The answer gives this entry rank 1, yet 0 is expected: an entry's rank is not taken from the
    // answer, unlike the board's own rank.
    EXPECT_EQ(board.top.at(0).rank, 0);
}

TEST_F(BackendServicesTest, ListsEventsAndReferrals) {
    const std::string events = R"([{"type":"offer","payload":{"any":[true]}}])";
    EXPECT_EQ(Engine::ToJsonText(Call<EventService>(events)), events);
    EXPECT_EQ(Sent(), "GET /events/v1?version=1.2.3&platform=google");

    const auto referrals = Call<CrossPromoService>(
        R"([{"_id": "i", "playerId": "p", "referralId": "r", "eventId": "e", "value": 3}])", CrossPromoArgs{});
    // Default arguments ask for the first ten entries and send "device" as the profile id.
    EXPECT_EQ(Sent(), "GET /referral/v1?skip=0&count=10 X-Profile-Id:device");
    EXPECT_EQ(referrals.at(0).ToString(), "i, p, r, e, 3");
}

}  // namespace
}  // namespace Velto::Backend
