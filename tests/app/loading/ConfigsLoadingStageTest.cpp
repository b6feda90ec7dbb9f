/*
 * Runs the config loading stage against a scripted server. A test queues answers, RunStage drives
 * the stage's routine to its end, and the test then compares what the repository hands out and
 * what the last request body said. The services live in the fixture's own container, so a second
 * RunStage within a test starts from what the first one left behind.
 */
#include "app/loading/ConfigsLoadingStage.h"

#include "app/loading/PellandoAggregateConfigStorage.h"
#include "foundation/configs/AdsConfigSrc.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/loading/RequestFailTryCounter.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "profile/commit/AbTestProfileData.h"
#include "profile/commit/UserServerProfileData.h"
#include "tests/support/TestBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

using namespace Velto::Backend;

class ConfigsLoadingStageTest : public testing::Test, public Testing::TestBackend {
protected:
    ConfigsLoadingStageTest() {
        Scope().Bind<ConfigService>().As<IRequester<std::string, RequestConfigArgs>>();
        Scope().Bind<PellandoConfigSrcTypeConverter>().As<ConfigSrcJsonTypeConverter>();
        Scope().Bind<ConfigsRepository>();
        Scope().Bind<PellandoAggregateConfigStorage>().As<AggregateConfigStorage>();
        Scope().Bind<RequestFailTryCounter>();
        Scope().Bind<UserServerProfileData>();
        Scope().Bind<AbTestProfileData>();
        Scope().Start();
    }

    void RunStage() {
        // The stage is kept in a local because its routine runs during the steps below. Ten steps
        // must be enough for it to finish, retries included, so a stage that hangs fails here
        // instead of blocking the test.
        const auto stage = Scope().Create<ConfigsLoadingStage>();
        const Engine::RunningRoutine loading = Scope().Resolve<Engine::RoutineScheduler>().Run(stage->Load());
        Step(10);
        EXPECT_FALSE(loading.IsRunning());
        EXPECT_TRUE(log.Errors().empty());
    }

    template <class Source>
    auto Pull() {
        return Scope().Resolve<ConfigsRepository>().Pull<Source>();
    }

    // Needs at least one request to have been received, since back() on an empty list is
    // undefined. After a retry it gives the last attempt.
    RequestBody LastRequest() { return Engine::FromJsonText<RequestBody>(server.Received().back().body); }
};

TEST_F(ConfigsLoadingStageTest, AdoptsWhatIsUsableAndReportsItWithTheNextRequest) {
    const auto shippedLevels = Pull<LevelSystemConfigSrc>();
    auto& abTest = Scope().Resolve<AbTestProfileData>();
    abTest.Set(AbTestData{"test", "B", false});
    // The failed first attempt is followed by another within the same run, and that one gets the
    // list below.
    server.WillAnswer({.status = 500});
    server.WillAnswer({R"([
        {"id": "same", "key": "AdsConfigSrc", "segment": "first", "value": {"interstitialInterval": 7}},
        {"id": "refused", "key": "LevelSystemConfigSrc", "value": {"levelCycle": []}},
        {"id": "same", "key": "MinimumClientVersion", "segment": "second", "value": {"version": "1.0"}}])"});
    RunStage();
    EXPECT_EQ(Pull<AdsConfigSrc>()->interstitialInterval, 7);
    EXPECT_EQ(Pull<LevelSystemConfigSrc>(), shippedLevels);
    // One warning for the whole run, although a request failed and a source was refused.
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(LastRequest().deviceData.abTestGroup, "");

    abTest.Set(AbTestData{"test", "B", true});
    RunStage();
    // The ads and the client version share the id "same", which is listed once, with the segment
    // that came first. The refused levels are still reported under their shipped id, so the server
    // learns what is really in use.
    EXPECT_EQ(LastRequest().availableConfigs,
              (AvailableConfigs{{"same", "first"}, {"LevelSystemConfigSrc_1", "default"}}));
    EXPECT_EQ(LastRequest().deviceData.abTestGroup, "B");
}

TEST_F(ConfigsLoadingStageTest, NamesTheTestAndGroupOnlyWhileItsTestIsActive) {
    // The fields are always there, as texts: empty while the player is in no active test.
    const struct {
        std::optional<AbTestData> stored;
        const char *abTestId, *abTestGroup;
    } cases[] = {
        {std::nullopt, "", ""},
        {AbTestData{"test", "B", false}, "", ""},
        {AbTestData{"test", "B", std::nullopt}, "", ""},
        {AbTestData{"test", "B", true}, "test", "B"},
    };
    for (const auto& [stored, abTestId, abTestGroup] : cases) {
        Scope().Resolve<AbTestProfileData>().Set(stored);
        server.WillAnswer({"[]"});
        RunStage();
        // The body is read as raw JSON and not as a RequestBody, so that at() throws on an absent
        // field and a null does not pass for an empty text.
        const auto deviceData = nlohmann::json::parse(server.Received().back().body).at("deviceData");
        const auto label = stored ? stored->ToString() : "no test";
        EXPECT_EQ(deviceData.at("abTestId"), abTestId) << label;
        EXPECT_EQ(deviceData.at("abTestGroup"), abTestGroup) << label;
    }
}

TEST_F(ConfigsLoadingStageTest, KeepsTheStoredSourcesAfterAnUnreadableAnswerOrThreeFailures) {
    const auto shippedAds = Pull<AdsConfigSrc>();
    // The second entry has no value, which makes the whole answer unreadable: the first entry is
    // not adopted either, and there is no second request.
    server.WillAnswer({R"([{"key": "AdsConfigSrc", "value": {}}, {"key": "AdsConfigSrc"}])"});
    RunStage();
    EXPECT_EQ(server.Received().size(), 1u);

    // Four failures are queued but three requests are expected, so it is the stage's own limit
    // that ends the run and not the end of the queue.
    for (int failure = 0; failure < 4; ++failure) {
        server.WillAnswer({.status = 503});
    }
    RunStage();
    EXPECT_EQ(server.Received().size(), 1u + 3u);
    EXPECT_EQ(Pull<AdsConfigSrc>(), shippedAds);
}

TEST_F(ConfigsLoadingStageTest, RefusesLevelsWithoutTimeAndAdsWithoutPause) {
    const auto shippedLevels = Pull<LevelSystemConfigSrc>();
    const auto shippedAds = Pull<AdsConfigSrc>();
    // Going through JSON text gives a copy to spoil while the shipped levels stay as they are.
    auto untimed = Engine::Json::parse(Engine::ToJsonText(*shippedLevels));
    for (Engine::Json& level : untimed["levelCycle"]) {
        // Indices 0, 1, 2 become times 0, -1, -2, which covers both zero and negative times.
        level["time"] = -static_cast<int>(level["index"]);  // 0 for the first
    }
    // Each ads entry breaks one field and keeps the other at 60, so neither check can hide behind
    // the other. Both are refused along with the levels, which makes the three warnings expected
    // below.
    const Engine::Json answer = {
        {{"id", "untimed"}, {"key", "LevelSystemConfigSrc"}, {"value", untimed}},
        {{"id", "back to back"},
         {"key", "AdsConfigSrc"},
         {"value",
          {{"interstitialsEnabled", true}, {"interstitialInterval", 0}, {"interstitialInactivityInterval", 60}}}},
        {{"id", "when idle at once"},
         {"key", "AdsConfigSrc"},
         {"value",
          {{"interstitialsEnabled", true}, {"interstitialInterval", 60}, {"interstitialInactivityInterval", -1}}}},
    };
    server.WillAnswer({answer.dump()});
    RunStage();
    EXPECT_EQ(Pull<LevelSystemConfigSrc>(), shippedLevels);
    EXPECT_EQ(Pull<AdsConfigSrc>(), shippedAds);
    EXPECT_EQ(log.Warnings().size(), 3u);
}

}  // namespace
}  // namespace Quarn::Pellando
