/*
 * Runs the sandbox backend on a local port with a temporary folder and talks to it over HTTP as
 * the game would. Send makes one exchange, Ask adds the expectation of success and parses the
 * answer, and Register and Login build on Ask. Restarting replaces the backend but keeps the
 * folder, which separates what is stored from what is only in memory. One test skips HTTP and
 * hands requests to a collector directly, to control its size bound.
 */
#include "sandbox/backend/Backend.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestNetwork.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Sandbox {
namespace {

Json Token(const std::string& device) {
    return {{"vendorId", device}, {"adId", device}, {"type", "Device"}};
}

// The smallest progress with a level in it, which is the number that the leaderboard test ranks
// by.
Json AtLevel(int level) {
    return {{"LevelProgressData", {{"currentLevel", {{"value", level}}}}}};
}

class SandboxBackendTest : public testing::Test, public Testing::TestNetwork {
protected:
    SandboxBackendTest() { Restart(); }

    void Restart() {
        // Emplacing destroys the old backend before it builds the new one, so the two never have
        // the folder's files open together. The fixed clock makes creation times exact.
        backend.emplace(folder.Path(), [] { return 1'700'000'000; });
    }

    Engine::WebResponse Send(const std::string& method, const std::string& target, const std::string& body = {},
                             const std::string& profileId = {}) {
        Engine::WebRequest request;
        request.method = method;
        request.url = backend->Url() + target;
        request.body = body;
        request.SetHeader("Content-Type", "application/json");
        request.SetHeader("X-Profile-Id", profileId);
        return Exchange(request);
    }

    Json Ask(const std::string& method, const std::string& target, const Json& body, const std::string& id = {}) {
        // A null body is sent as nothing at all; dumping it would send the word null.
        const Engine::WebResponse response = Send(method, target, body.is_null() ? "" : body.dump(), id);
        EXPECT_EQ(response.status, 200) << target << ": " << response.body;
        return Json::parse(response.body);
    }

    std::string Register(const std::string& device, int level = 0) {
        return Ask("POST", "/profile/v3", {{"auth", Token(device)}, {"progress", AtLevel(level)}})["_id"];
    }

    // The endpoint takes a list of tokens, so even a single one is wrapped in an array.
    Json Login(const Json& token) { return Ask("POST", "/profile/v3/tokens", Json::array({token}))["profile"]; }

    // Declared before the backend, so it is destroyed after it and the files do not disappear
    // under a running server.
    Testing::TemporaryFolder folder;
    std::optional<Backend> backend;
};

TEST_F(SandboxBackendTest, ACommitSurvivesARestartAndASecondRegistration) {
    // A quote and a statement inside the id: it has to be stored as plain data and still find its
    // profile later.
    const std::string device = "'); DROP TABLE profiles; --";
    const std::string id = Register(device);
    EXPECT_EQ(Login(Token(device))["version"], 0);
    // A GET on the root opens a session for the profile and answers with its id, which the profile
    // must remember across the restart.
    const std::string session = Send("GET", "", "", id).body;
    EXPECT_EQ(Ask("PUT", "/profile/v1?commitId=7", AtLevel(3), id)["commitId"], 7);

    Restart();
    // Registering again sends level 0, yet the login below must still find level 3 and version 7.
    EXPECT_EQ(Register(device), id);

    const Json profile = Login(Token(device));
    EXPECT_EQ(profile["version"], 7);
    EXPECT_EQ(profile["progress"], AtLevel(3));
    EXPECT_EQ(profile["lastSessionId"], session);
    EXPECT_EQ(profile["createdAt"], 1'700'000'000);
}

TEST_F(SandboxBackendTest, ADamagedDatabaseIsSetAsideAndTheDeviceKeepsItsId) {
    const std::string id = Register("device");
    const std::filesystem::path file = folder.Path() / "sandbox.db";
    const std::string whole = Engine::Files::Read(file);
    constexpr std::size_t Page = 4096;
    // Keeps the first page and spoils the rest, so the file begins as it should and the damage
    // lies further in. The other two cases spoil the beginning and cut the file in half.
    const std::string tablesLost = whole.substr(0, Page) + std::string(whole.size() - Page, 'x');

    for (const std::string& damaged : {std::string(Page, 'x'), whole.substr(0, whole.size() / 2), tablesLost}) {
        const Engine::Log::Recorder log;
        // The backend has to let go of the file before it is replaced. The recorder is new in each
        // round, so each damaged file must cause exactly one warning.
        backend.reset();
        Engine::Files::Replace(file, damaged);
        Restart();
        // The profile is gone, so a login finds nothing, but registering the same device leads to
        // the same id as before.
        EXPECT_EQ(Send("POST", "/profile/v3/tokens", Json::array({Token("device")}).dump()).status, 404);
        EXPECT_EQ(Register("device"), id);
        EXPECT_EQ(log.Warnings().size(), 1u);
    }
}

TEST_F(SandboxBackendTest, ALinkedTokenLogsInToTheSameProfile) {
    const std::string id = Register("device");
    const Json apple = {{"jwt", "signed"}, {"type", "AppleIdJwt"}};
    EXPECT_TRUE(Ask("POST", "/profile/v2/sync", apple, id).is_number_integer());
    EXPECT_EQ(Login(apple)["_id"], id);
}

TEST_F(SandboxBackendTest, ATokenThatBelongsToAProfileIsNotMovedToAnother) {
    const std::string device = Register("device");
    const std::string other = Register("other");
    const Json apple = {{"jwt", "signed"}, {"type", "AppleIdJwt"}};
    Ask("POST", "/profile/v2/sync", apple, device);

    // The device's own token, and one linked to it: neither leaves the device's profile, nor is anything linked.
    for (const Json& token : {Token("device"), apple}) {
        // The answer is a conflict, and the login after it shows that the token still leads to its
        // first profile.
        EXPECT_EQ(Send("POST", "/profile/v2/sync", token.dump(), other).status, 409) << token;
        EXPECT_EQ(Login(token)["_id"], device) << token;
    }
    EXPECT_EQ(Login(Token("other"))["_id"], other);
    // Linking again to the profile that holds it changes nothing and is no fault.
    EXPECT_TRUE(Ask("POST", "/profile/v2/sync", Token("device"), device).is_number_integer());
    EXPECT_EQ(Login(Token("device"))["_id"], device);
}

TEST_F(SandboxBackendTest, TheLeaderboardRanksTheProfilesItHolds) {
    Register("a", 9);
    Register("b", 12);
    // Registered at level 0 and raised to 10 by a commit, so the ranking has to use the committed
    // progress.
    const std::string id = Register("c");
    Ask("PUT", "/profile/v1?commitId=1", AtLevel(10), id);

    // The order is 12, 10, 9. Skipping one and taking one gives the profile with 10, whose rank
    // counts from 1 and is therefore 2. The score comes as a string.
    const Json page = Ask("GET", "/top/v1/Players/ZZ?scores=0&offset=1&limit=1", {}, id);
    EXPECT_EQ(page["rank"], 2);
    ASSERT_EQ(page["top"].size(), 1u);
    EXPECT_EQ(page["top"][0]["scores"], "10");
    EXPECT_EQ(Ask("GET", "/top/v1/Players/?scores=0&offset=0&limit=20", {}, id)["top"].size(), 3u);
    EXPECT_EQ(Ask("GET", "/top/v1/Clans/?scores=0&offset=0&limit=20", {}, id)["top"].size(), 0u);
}

TEST_F(SandboxBackendTest, ConfigsComeFromTheReadableFilesOfItsFolder) {
    const Json request = {{"availableConfigs", Json::object()}, {"deviceData", Json::object()}};
    EXPECT_EQ(Ask("POST", "", request), Json::array());
    // Written while the backend is running, and expected in the next answer without a restart. The
    // torn file ends in the middle of its JSON and is passed over without failing the request.
    Engine::Files::Replace(folder.Path() / "configs/ads.json", R"({"key": "AdsConfigSrc"})");
    Engine::Files::Replace(folder.Path() / "configs/torn.json", R"({"key": )");
    EXPECT_EQ(Ask("POST", "", request).dump(), R"([{"key":"AdsConfigSrc"}])");
}

TEST_F(SandboxBackendTest, TheCollectorKeepsEachBatchOnce) {
    for (const char* id : {"b", "a", "b"}) {
        Ask("POST", "/collect/prod/game/android", {{"id", id}, {"events", Json::array()}});
    }
    // The repeated "b" is dropped and does not move the first one: the order is that of first
    // arrival.
    EXPECT_EQ(backend->CollectedBatches(),
              (std::vector<std::string>{R"({"id":"b","events":[]})", R"({"id":"a","events":[]})"}));
}

TEST(SandboxCollectorTest, KeepsTheNewestBatchesWithinItsBound) {
    const Testing::TemporaryFolder folder;
    Database database(folder.Path() / "sandbox.db");
    const std::string events(90, 'e');
    // Calls the route's handler itself, so the collector needs no server or port.
    const auto post = [](Collector& collector, const std::string& body) {
        httplib::Request request;
        request.body = body;
        collector.GetRoutes().at(0).answer(Request(request));
    };
    const auto batch = [&](int number) { return fmt::format(R"({{"id":"{}","events":["{}"]}})", number, events); };
    const auto kept = [&] {
        std::vector<int> numbers;
        // Reads through a second collector on the same database, so it sees what was stored and
        // not what the first one has in memory.
        for (const std::string& body : Collector(database, [] { return 0; }).Batches()) {
            numbers.push_back(std::stoi(Json::parse(body)["id"].get<std::string>()));
        }
        return numbers;
    };
    {
        // The bound is in bytes. A batch with a one-digit number has 114, so ten of them fill the
        // 1140 exactly and are all kept.
        Collector collector(
            database, [] { return 0; }, 10 * std::ssize(batch(0)));
        for (int number = 0; number < 10; ++number) {
            post(collector, batch(number));
        }
        ASSERT_EQ(kept(), (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // With its two digits this batch has 115 bytes, which makes 1255. Dropping the two oldest
        // would be enough, but four go and 799 bytes remain, so there is room before the next
        // clearing.
        post(collector, batch(10));
        EXPECT_EQ(kept(), (std::vector{4, 5, 6, 7, 8, 9, 10}));
    }
    // What an earlier run kept counts too.
    Collector collector(
        database, [] { return 0; }, 8 * std::ssize(batch(0)));
    // The 799 bytes already stored and 115 more make 914, above the new bound of 912, so old
    // batches go although this collector has received only one.
    post(collector, batch(11));
    EXPECT_EQ(kept(), (std::vector{7, 8, 9, 10, 11}));
}

TEST_F(SandboxBackendTest, AMalformedRequestIsTheClientsFault) {
    const std::string id = Register("device");
    // Covers broken JSON, wrong types, a missing or unknown profile, bad numbers in the query and
    // an unknown path. The long run of brackets must be refused as bad input despite its nesting,
    // and a body one byte over the limit has a status of its own.
    const struct {
        std::string method, target, body, profileId;
        int status;
    } cases[] = {{"POST", "/profile/v3", "{", "", 400},
                 {"POST", "/profile/v3", R"({"auth": {"type": "Device", "vendorId": null}, "progress": {}})", "", 400},
                 {"POST", "/profile/v3/tokens", "[1]", "", 400},
                 {"POST", "/profile/v3/tokens", std::string(100'000, '['), "", 400},
                 {"PUT", "/profile/v1?commitId=1", "{}", "", 400},
                 {"PUT", "/profile/v1?commitId=1x", "{}", id, 400},
                 {"PUT", "/profile/v1?commitId=1", "[]", id, 400},
                 {"PUT", "/profile/v1?commitId=1", "{}", "stranger", 404},
                 {"GET", "/top/v1/Players/?offset=-1&limit=1", "", id, 400},
                 {"POST", "/", "[]", id, 400},
                 {"POST", "/collect/prod/game/android", R"({"id": 1})", "", 400},
                 {"POST", "/collect/prod/game/android", std::string(LoopbackServer::MaxBodyBytes + 1, ' '), "", 413},
                 {"GET", "/nothing", "", id, 404}};
    for (const auto& request : cases) {
        EXPECT_EQ(Send(request.method, request.target, request.body, request.profileId).status, request.status)
            << request.target << " " << request.body.substr(0, 80);
    }
    // The refused commits have left the registered profile at version 0.
    EXPECT_EQ(Login(Token("device"))["version"], 0);
}

TEST_F(SandboxBackendTest, ATakenPortIsAnError) {
    // Takes the digits after the last colon of the URL, which is the port that the fixture's
    // backend already holds.
    const int port = std::stoi(backend->Url().substr(backend->Url().rfind(':') + 1));
    EXPECT_THROW(LoopbackServer({}, port), std::runtime_error);
}

}  // namespace
}  // namespace Sandbox
