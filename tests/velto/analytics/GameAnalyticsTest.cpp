/*
 * Runs the analytics client in a real engine against a scripted server and checks what is posted
 * and when. Start builds a run from the JSON template, and calling it again in a test acts as a
 * restart, because the folder and the server outlive the runtime. Reported events gather in a
 * batch, and Posted and Body read the requests that the server received. Time is simulated in
 * frames of a tenth of a second, so the expected timestamps are exact.
 */
#include "velto/analytics/GameAnalytics.h"

#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestEngine.h"
#include "velto/analytics/StatEventReporter.h"
#include "velto/http/RequestLayers.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Velto::Analytics {
namespace {

using namespace testing;
using Engine::Json;

// The count starts at -1 and Initialize sets it to 0, so a first event with "0" shows that
// Initialize ran before the properties were read. "unlisted" is absent from the template's
// defaults and must not be sent.
struct CountingProperties : UserProperties {
    void Initialize() override { count = 0; }
    Properties GetInitialProperties() override { return {{"user", "ann"}, {"unlisted", "x"}}; }
    Properties GetCurrentProperties() override { return {{"count", std::to_string(count++)}}; }

    int count = -1;

    ENGINE_FIELDS(CountingProperties, ());
};

// Reports as soon as it subscribes, which is before the client has started.
struct EagerReporter : StatEventReporter {
    void SubscribeEvents() override { Report({}); }

    ENGINE_FIELDS(EagerReporter, (StatEventReporter));
};

ENGINE_REGISTER(UserProperties, CountingProperties);
ENGINE_COMPONENT(EagerReporter);

// Event "a" maps three properties and "b" none; other types are not collected. "missing" and
// "unset" are listed without having a value, to show how the two lists differ.
constexpr std::string_view AnalyticsTemplate = R"({"components": {
    "AnalyticsInitializer": {"gameAnalytics": "."},
    "LumetsApiAdapter": {"api": "own", "projectName": "game", "appKey": "secret-key", "maxCacheSize": 50},
    "GameAnalytics": {"adapters": ["."], "configuration": {
        "folder": "events",
        "userProperties": {"type": "CountingProperties"},
        "mainData": {"defaultUserProperties": ["user", "missing"], "analyticsApiMaps": [{"api": "own", "statMaps": [
            {"id": "a", "properties": ["kept", "unset", "user"]}, {"id": "b"}]}]}}}}})";

struct GameAnalyticsTest : Test {
    void Start(const Json& changes = Json::object()) {
        // The old run ends completely before the new one opens the same folder, so whatever it
        // saves on the way out is there to be read.
        runtime.reset();
        runtime.emplace(Testing::TestSettings(folder.Path()));
        Engine::Container& scope = runtime->Services().Resolve<Engine::Scenes>().Project().Scope();
        scope.Bind<RequestLayer>();

        Json json = Json::parse(AnalyticsTemplate);
        json["components"]["LumetsApiAdapter"]["url"] = server.Url() + "/collect";
        // A merge patch replaces single settings deep in the template and can also add a whole
        // component, as the last test does.
        json["components"].merge_patch(changes);
        const Engine::JsonSource source{json, "the test", true};
        analytics = Engine::ReadJson<Engine::Template>(Engine::JsonReader(source)).Instantiate<GameAnalytics>(scope);
        Step(1);
    }

    void Step(int frames) {
        for (; frames > 0; --frames) {
            runtime->RunFrame(0.1);
        }
    }

    void Wait(int seconds) { Step(seconds * 10); }
    void SetOnline(bool online) { runtime->Services().Resolve<Engine::Application>().SetOnline(online); }

    /// The types of the events of each request so far.
    std::vector<std::string> Posted() {
        std::vector<std::string> posted;
        for (const auto& request : server.Received()) {
            const Json body = Json::parse(request.body);
            std::string& types = posted.emplace_back();
            for (const Json& event : body["events"]) {
                types += event["type"].get<std::string>();
            }
        }
        return posted;
    }

    Json Body(std::size_t request) { return Json::parse(server.Received().at(request).body); }

    // Members are destroyed in reverse order, so the runtime ends while its folder, log and server
    // still exist.
    Testing::TemporaryFolder folder;
    Engine::Log::Recorder log;
    Testing::ScriptedServer server;
    std::optional<Engine::Runtime> runtime;
    Engine::Handle<GameAnalytics> analytics;
};

TEST_F(GameAnalyticsTest, AnEventLeavesWithItsListedParametersTheUserPropertiesAndTheSession) {
    Start();
    analytics->Report({"a", "0", {{"kept", "1"}, {"dropped", "2"}, {"user", "bob"}}});
    analytics->Report({"unmapped"});
    Wait(9);
    // The batch is held for ten seconds, so nothing has left after nine. The send_time below is
    // the start plus 10.
    EXPECT_THAT(Posted(), IsEmpty());
    Wait(2);

    ASSERT_THAT(Posted(), ElementsAre("a"));
    const auto request = server.Received()[0];
    EXPECT_THAT(request.method + request.target, StartsWith("POST/collect/prod/game/"));
    EXPECT_THAT(request.headers, Contains(Pair("X-Application-Key", "secret-key")));
    EXPECT_EQ(Body(0)["send_time"], "1748779210");
    // The user property "ann" wins over the event's own "bob". "missing" is a default user
    // property and is sent empty, whereas "unset" is only listed for the event and is left out, as
    // is "dropped".
    EXPECT_EQ(Body(0)["events"][0], Json::parse(R"({"type": "a", "time": "1748779200",
        "data": {"count": "0", "kept": "1", "missing": "", "session_id": "1748779200", "user": "ann"}})"));

    // A batch that was posted successfully must not be sent again by the next run.
    Start();
    Wait(11);
    EXPECT_THAT(Posted(), SizeIs(1));
}

TEST_F(GameAnalyticsTest, OnlyCollectedEventsKeepASessionAlive) {
    Start();
    // The events come 9, 18, 27 and 36 minutes after the start. The unmapped one at 27 does not
    // count, so the last "b" follows 18 minutes of silence and opens a session named after its own
    // time.
    for (const char* type : {"b", "b", "unmapped", "b"}) {
        Engine::Clock::Current().Skip(9 * 60);
        analytics->Report({type});
    }
    Wait(11);

    const Json events = Body(0)["events"];
    EXPECT_EQ(events[1]["data"]["session_id"], "1748779200");
    EXPECT_EQ(events[2]["data"]["session_id"], events[2]["time"]);
}

TEST_F(GameAnalyticsTest, AFullBatchLeavesAtOnceAndOnlyOnce) {
    Start();
    // Exactly maxCacheSize events, so the batch leaves on the next frame instead of after ten
    // seconds. The flush that follows must find nothing left to send.
    for (int i = 0; i < 50; ++i) {
        analytics->Report({"b"});
    }
    Step(1);
    analytics->FlushInternal(CacheType::Json);
    Step(5);

    EXPECT_THAT(Posted(), ElementsAre(std::string(50, 'b')));
}

TEST_F(GameAnalyticsTest, AFailedPostIsRepeatedAtOnceWithTheSameBodyAndWithoutLoggingTheKey) {
    Start();
    server.WillAnswer({"busy", 503});
    analytics->Report({"a"});
    analytics->FlushInternal(CacheType::Json);
    Step(5);

    ASSERT_THAT(Posted(), ElementsAre("a", "a"));
    // The whole body is equal, send time and id included, so the repeat is the stored request and
    // not a newly built one.
    EXPECT_EQ(Body(0), Body(1));
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(StartsWith("OnHttpError: url=\"POST "),
                                                EndsWith("code=503 msg=\"busy\""), Not(HasSubstr("secret-key")))));
}

TEST_F(GameAnalyticsTest, WhatAFailingCollectorAnswersIsLoggedEscapedOnOneLine) {
    Start();
    // The answer holds a line break, escape and bell characters and a byte that is not valid
    // UTF-8. The raw string below expects them spelt out as text, which keeps the entry on one
    // line.
    server.WillAnswer({"no\n12:00:00.000 error: forged\x1b]0;title\x07\x1b[2J\xff", 500});
    analytics->Report({"a"});
    analytics->FlushInternal(CacheType::Json);
    Step(5);

    EXPECT_THAT(log.Errors(),
                ElementsAre(EndsWith(R"(code=500 msg="no\n12:00:00.000 error: forged\x1b]0;title\x07\x1b[2J\xff")")));
}

TEST_F(GameAnalyticsTest, ABatchThatFailedAsTheNetworkWentIsFlushedAgainWithItsIdAndTheTimeOfThatAttempt) {
    Start();
    server.WillAnswer({"", 500});
    analytics->Report({"a"});
    analytics->FlushInternal(CacheType::Json);
    Step(1);  // posted, but not yet answered
    SetOnline(false);
    // Well past the usual ten seconds, yet no second request may go out while offline.
    Wait(15);
    ASSERT_THAT(Posted(), SizeIs(1));

    SetOnline(true);
    Wait(6);

    ASSERT_THAT(Posted(), SizeIs(2));
    EXPECT_EQ(Body(1)["id"], Body(0)["id"]);
    // This is the time of the first attempt, the simulated start at noon, although the second one
    // leaves more than 15 seconds later.
    EXPECT_EQ(Body(1)["events"][0]["data"]["event_send_time"], "06/01/2025 12:00:00");
}

TEST_F(GameAnalyticsTest, EventsMadeOfflineOrJustBeforeTheEndArriveRightAfterTheNextStart) {
    Start();
    SetOnline(false);
    analytics->Report({"a"});
    // Long enough to close the batch with "a". The "b" then falls into a new batch that is still
    // open when the run ends.
    Wait(11);
    analytics->Report({"b"});
    ASSERT_THAT(Posted(), IsEmpty());

    Start();
    Wait(1);

    EXPECT_THAT(Posted(), ElementsAre("a", "b"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The events of the open batch reach the disk within a second, and a kill after that loses none of them.
TEST_F(GameAnalyticsTest, EventsOnTheDiskBeforeAKillArriveAfterTheNextStart) {
    Start();
    SetOnline(false);
    analytics->Report({"a"});
    Wait(11);  // a batch of its own
    analytics->Report({"b"});
    // Gives the open batch more than the second it needs to be written.
    Wait(2);
    {
        // The injection lasts only for this block, as the next run has to write files again.
        const Engine::Files::FaultInjection killed([] { return true; });
        runtime.reset();  // nothing reaches the disk any more, as after a kill
    }

    Start();
    Wait(1);
    EXPECT_THAT(Posted(), ElementsAre("a", "b"));
}

TEST_F(GameAnalyticsTest, InDebugModeABatchIsDoneWithWithoutBeingPosted) {
    Start(Json::parse(R"({"GameAnalytics": {"configuration": {"debugMode": true}}})"));
    analytics->Report({"a"});
    Wait(12);

    // This run has debug mode off, so it would post a batch that the first one had left behind on
    // the disk.
    Start();
    Wait(1);

    EXPECT_THAT(Posted(), IsEmpty());
}

TEST_F(GameAnalyticsTest, ADelayedReportIsReplacedByTheNextOfItsTypeAndCanBeConfirmedOrCancelled) {
    Start();
    analytics->ReportDelayed({"a", "", {{"kept", "first"}}}, 1);
    // Takes the place of the first delayed "a", whose one second would otherwise end within the
    // wait below.
    analytics->ReportDelayed({"a", "", {{"kept", "second"}}}, 3);
    analytics->ReportDelayed({"b"}, 1);
    EXPECT_TRUE(analytics->CancelReportDelayed("b"));
    EXPECT_FALSE(analytics->CancelReportDelayed("b"));
    Wait(2);
    analytics->ReportDelayed({"b"}, 100);
    // Confirming reports "b" now, at 2 seconds and not at 102. The delayed "a" follows at 3, so
    // both share a batch in the order "ba".
    analytics->ConfirmReportDelayed("b");
    Wait(9);

    ASSERT_THAT(Posted(), ElementsAre("ba"));
    EXPECT_EQ(Body(0)["events"][1]["data"]["kept"], "second");
}

TEST_F(GameAnalyticsTest, AReportBeforeTheClientHasStartedIsDroppedWithAWarning) {
    // The patch adds a component that the template lacks. Its event "a" is a mapped type, so only
    // the early moment can be why it is dropped.
    Start(Json::parse(R"({"EagerReporter": {"eventName": "a"}})"));
    Wait(11);

    EXPECT_THAT(Posted(), IsEmpty());
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("has not been provided!")));
}

}  // namespace
}  // namespace Velto::Analytics
