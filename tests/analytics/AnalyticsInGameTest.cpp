/*
 * Runs the whole game with sandbox services and checks which analytics events arrive and with what
 * values. Most tests fire a signal on the game's own bus, or change its state, and then read back
 * what was collected, either all events or those of one type. The game is already running when a
 * test's body begins, so the events of that first start come before the test's own. Event values
 * are compared as text, which makes their formatting part of what is checked.
 */
#include "engine/host/Device.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/AnalyticsSignals.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/TutorialSignals.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/local/AnalyticsLocalData.h"
#include "sandbox/services/SandboxAttribution.h"
#include "sandbox/services/SandboxSocial.h"
#include "tests/support/AnalyticsRig.h"
#include "ui/windows/level/PauseWindow.h"
#include "velto/analytics/GameAnalytics.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

using namespace testing;

struct AnalyticsInGameTest : Test, Testing::AnalyticsRig {
    // An error recorded by the game fails the test, even when all the expectations in its body
    // hold.
    void TearDown() override { EXPECT_THAT(game->Errors(), IsEmpty()); }

    template <class Signal>
    void Fire(const Signal& signal) {
        // The bus is looked up at each call, so a signal goes to the game that is running now,
        // also after a test has called Start() again.
        game->Resolve<Engine::SignalBus>().Fire(signal);
    }
};

TEST_F(AnalyticsInGameTest, AFirstStartReportsTheLoginAndTheConsentWithTheUserProperties) {
    const auto events = Collected();

    // An assertion rather than an expectation: the lines below index into the list and must not
    // run on an empty one.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].type, "login");
    std::vector<std::string> keys;
    std::ranges::copy(std::views::keys(events[0].data), std::back_inserter(keys));
    // The exact set of keys in any order, so a property that is added to the login or dropped from
    // it fails here. Only the names are compared; many of the values depend on the device or the
    // clock.
    EXPECT_THAT(keys, UnorderedElementsAreArray({"login_type",
                                                 "attribution_id",
                                                 "device_model",
                                                 "os_version",
                                                 "notification",
                                                 "idfa",
                                                 "android_id",
                                                 "country",
                                                 "cpu",
                                                 "ram",
                                                 "battery_level",
                                                 "user_id",
                                                 "device_id_vendor",
                                                 "api_version",
                                                 "user_level",
                                                 "user_level_num",
                                                 "ab_test_id",
                                                 "ab_test_group",
                                                 "user_lifes",
                                                 "life_timer",
                                                 "user_stars",
                                                 "user_coins",
                                                 "local_timestamp",
                                                 "event_send_time",
                                                 "event_time",
                                                 "event_num",
                                                 "online",
                                                 "stars_total",
                                                 "inter_timer",
                                                 "level_num",
                                                 "session_id"}));
    // The values that a fresh profile fixes. The text must match exactly: "False" with a capital,
    // but "1" for online.
    EXPECT_THAT(events[0].data, IsSupersetOf(Values{{"login_type", "login"},
                                                    {"notification", "False"},
                                                    {"user_level_num", "1"},
                                                    {"life_timer", "0"},
                                                    {"online", "1"},
                                                    {"user_id", game->Resolve<UserServerProfileData>().UserID()}}));
    EXPECT_THAT(Collected("tos"),
                ElementsAre(IsSupersetOf(Values{{"window_type", "login"}, {"action", "accept_tos_pp"}})));
    EXPECT_EQ(game->Resolve<Sandbox::SandboxSocial>().Activations(), 1);
}

// The first start happens online, the two signals are fired offline, and the second start delivers
// what was kept.
TEST_F(AnalyticsInGameTest, EventsMadeOfflineArriveAfterTheNextStartAndTheirNumbersHaveNoGaps) {
    game->SetNetwork(false);
    Fire(LevelSpawnBeginSignal{});
    Fire(CompleteTutorialStepSignal{TutorialTypes::Prebooster_AddTime, Id::Prebooster_AddTime});

    Start();

    // The event keeps the state from when it was made: online stays "0" although it arrives later.
    EXPECT_THAT(Collected("tutorial"), ElementsAre(IsSupersetOf(Values{{"tutorial_key", "prebooster_addTime"},
                                                                       {"step_key", "prebooster_tap_stopwatch"},
                                                                       {"online", "0"},
                                                                       {"level_num", "1"}})));
    EXPECT_THAT(Collected("login"), SizeIs(2));
    // Counts over both starts, from 0 and in order of arrival, so a restart must carry the
    // numbering on and a lost or doubled event breaks the sequence.
    int expectedNumber = 0;
    for (const auto& event : Collected()) {
        EXPECT_EQ(event.data.at("event_num"), std::to_string(expectedNumber++));
    }
}

TEST_F(AnalyticsInGameTest, AReturnToTheGameIsALoginThatNamesTheLastDeepLink) {
    // Two links arrive before the return, so the test can tell the last one, "summer", from the
    // first.
    for (const char* campaign : {"spring", "summer"}) {
        game->Resolve<Engine::IAttribution>().DeepLinkReceived.Invoke({"posters", campaign});
    }

    game->Background(5);

    // The first login is that of the start and isn't looked at; the second comes from the return.
    EXPECT_THAT(Collected("login"), ElementsAre(_, IsSupersetOf(Values{{"login_type", "get_focus"},
                                                                       {"referral", "posters"},
                                                                       {"campaign_name", "summer"}})));
}

TEST_F(AnalyticsInGameTest, TheTimeAWindowWasOpenIsWrittenTheDevicesWay) {
    auto& device = game->Resolve<Engine::Device>();
    // The mark is changed while the game runs, so it has to be read after the start and not
    // remembered from it.
    for (const char mark : {'.', ','}) {
        device.decimalMark = mark;
        Fire(WindowTimeSpentSignal{Engine::TypeId::Of<PauseWindow>(), 12.34f});
    }

    // 12.34 becomes "12.3" or "12,3", with one decimal. Rounding and cutting off give the same
    // here, so the test doesn't settle which is used.
    EXPECT_THAT(
        Collected("user_preference"),
        AllOf(Contains(IsSupersetOf(Values{{"action", "pause"}, {"preference_type", "close"}, {"new_info", "12.3"}})),
              Contains(Contains(Pair("new_info", "12,3")))));
}

TEST_F(AnalyticsInGameTest, TwoOffersHaveAClassOfTheirOwn) {
    // All three signals are alike but for the id, so a difference in class can only come from
    // that: 3 gives "conversion", 4 gives "mix", and 5 keeps the "NoAds" it was fired with.
    for (const char* id : {"3", "4", "5"}) {
        Fire(OfferEventReporterSignal{id, "NoAds", "noads1", "offer_1.99", "1.99"});
    }

    EXPECT_THAT(Collected("offer"),
                ElementsAre(Contains(Pair("offer_class", "conversion")), Contains(Pair("offer_class", "mix")),
                            IsSupersetOf(Values{{"offer_id", "5"},
                                                {"offer_type", "LTO"},
                                                {"offer_class", "NoAds"},
                                                {"bundle_id", "offer_1.99"},
                                                {"price", "1.99"}})));
}

TEST_F(AnalyticsInGameTest, AttributionKnowsThePlayerAndHearsOfTutorialsAndTheFirstVisitToTheBank) {
    auto& document = game->Resolve<AnalyticsLocalData>();
    // Puts the flag back to unvisited, so that the first call below counts as the first visit. The
    // second call must send nothing more.
    document.firstBankOpen.SetValue(false);
    document.SetFirstBankOpen();
    document.SetFirstBankOpen();
    Fire(CompleteTutorialSignal{TutorialTypes::Map});

    const auto& attribution = game->Resolve<Sandbox::SandboxAttribution>();
    EXPECT_TRUE(attribution.IsStarted());
    EXPECT_EQ(attribution.CustomerUserId(), game->Resolve<UserServerProfileData>().UserID());
    // Exactly these two events in this order; only their names are compared.
    EXPECT_THAT(attribution.SentEvents(), ElementsAre(Key("af_first_bank_open"), Key("af_tutorial_completion")));
}

}  // namespace
}  // namespace Quarn::Pellando
