/*
 * Plays parts of the game and compares the analytics events that reach the collector with exact
 * tables of values. Helpers turn the events of one type into lines of text, or list the keys that
 * such an event has of its own. The numbers in the tables depend on each other and on the starting
 * state, since they follow stocks and balances from step to step. A change to the steps played
 * therefore changes the tables below them.
 */
#include "sandbox/services/SandboxAttribution.h"
#include "tests/support/AnalyticsRig.h"
#include "tests/support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <ranges>

namespace Quarn::Pellando {
namespace {

using namespace testing;
using Velto::Analytics::Properties;

struct AnalyticsJourneyTest : Testing::Journey {
    /// The events of a type, a line each, with the values of those keys. An absent key reads "-".
    std::vector<std::string> Rows(std::string_view type, const std::vector<std::string>& keys) {
        std::vector<std::string> rows;
        // The lines keep the order in which the events were collected. An empty value stays empty
        // between the bars, which sets it apart from an absent key. With no keys given, each event
        // yields an empty line, so the list still tells whether there were any.
        for (const Properties& event : Testing::CollectedEvents(*game, type)) {
            std::vector<std::string> values;
            for (const std::string& key : keys) {
                values.push_back(event.contains(key) ? event.at(key) : "-");
            }
            rows.push_back(fmt::to_string(fmt::join(values, "|")));
        }
        return rows;
    }

    /// The keys that the last event of a type has beyond the user properties, in alphabetical order.
    std::string OwnKeys(std::string_view type) {
        // The user properties are taken from the first "tos" event without its own "action" key,
        // so at least one such event must have been collected before this is called.
        Properties userProperties = Testing::CollectedEvents(*game, "tos").at(0);
        userProperties.erase("action");
        // Needs an event of this type, as back() on an empty list is undefined.
        Properties event = Testing::CollectedEvents(*game, type).back();
        std::erase_if(event, [&](const auto& entry) { return userProperties.contains(entry.first); });
        return fmt::to_string(fmt::join(std::views::keys(event), " "));
    }
};

TEST_F(AnalyticsJourneyTest, PlayingLosingBuyingBuildingAndWatchingAnAdAllReachTheCollector) {
    Start({.level = 8, .stars = 1});  // the auto-merge and the added time are unlocked, the other helpers not
    OpenBriefing();
    Tap("AddTime");
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    // Counted before a merge can change it, as the number of chips that the start of the level
    // must report.
    const std::size_t units = game->State()["units"].size();
    Tap("PairAutoMerge");
    game->Wait(3);
    Tap("PauseGame");
    game->Wait(2);
    // The minute in the background must not count as part of the pause, which is expected to close
    // with 2 or 3 seconds and a fraction.
    game->Background(60);
    Tap("PauseWindow.Resume");
    game->Wait(SecondsLeft());
    // The first end of the time is bought off and the second is accepted, so the level is lost
    // after one purchase of time.
    Tap("BuyExtraTime");
    game->Wait(SecondsLeft());
    Tap("CancelPurchase");
    Tap("LevelFailWindow.GoToMenu");

    OpenBank();
    Buy("pack1_99");
    ScrollTo("WatchAd");
    Tap("WatchAd");
    game->Wait(75);
    Tap("SandboxAd.Close");
    Tap("Close");
    BuildOne();

    // A helper that is not unlocked yet reads -1. The count of booster1 goes from 3 here to 2 at
    // the finish, after one use.
    EXPECT_THAT(Rows("level_start", {"booster1_start", "booster2_start", "prebooster2_start", "prebooster1_used",
                                     "prebooster2_used", "chips"}),
                ElementsAre(fmt::format("3|-1|2|2|1|{}", units)));
    EXPECT_THAT(Rows("level_finish", {"status", "booster1_finish", "booster3_used", "prebooster2_used", "pause",
                                      "time_used", "time_spent"}),
                ElementsAre("lose|2|-1|1|1|1|0"));
    EXPECT_EQ(Rows("level_start", {"value"}), Rows("level_finish", {"value"})) << "the added time does not count";
    EXPECT_THAT(Rows("level_finish", {"x_table", "z_table"}), ElementsAre(MatchesRegex("[1-9][.0-9]*\\|[1-9][.0-9]*")));
    // amount_total is the stock after the change: item 300001 falls to 2 when it is used, and the
    // 2 from the pack bring it to 4.
    EXPECT_THAT(Rows("items_stream", {"item_id", "action", "amount", "amount_total", "price"}),
                ElementsAre("400002|spent|1|2|0", "300001|spent|1|2|0", "100002|add|60|60|100", "100000|spent|1|4|0",
                            "300001|add|2|4|1.99", "300002|add|2|5|1.99", "300003|add|2|5|1.99", "400001|add|2|5|1.99",
                            "400002|add|2|4|1.99"));
    // The balance runs from 500 coins: 100 spent on time leaves 400, the pack adds 1500 to make
    // 1900, and the ad adds 25 to make 1925.
    EXPECT_THAT(Rows("currency", {"action", "amount", "amount_total", "place", "price", "currency", "trigger"}),
                ElementsAre("spent|100|400|level|0|0|", "add|1500|1900|other|1.99|USD|",
                            "add|25|1925|other|0|0|watch_coins_rew"));
    EXPECT_THAT(Rows("purchase", {"status"}),
                ElementsAre("PurchaseStarted", "PurchaseSucceeded", "VerifyStarted", "VerifySucceeded",
                            "ApplySucceeded", "ConsumeStarted", "ConsumeSucceeded"));
    // Each also passes on an empty list, but the check before it has already shown that there are
    // purchase events.
    EXPECT_THAT(Rows("purchase", {"offer_id", "purchase_type", "price"}), Each("0|pack|1.99"));
    // The last column drops from 5 to 4 only at "close", although "reward" is reported earlier.
    EXPECT_THAT(Rows("ad_watch", {"status", "placement", "watched_time", "coins_rv"}),
                ElementsAre("ready||-1|5", "ready||-1|5", "click_client|getmoney|-1|5", "start|getmoney|-1|5",
                            "watch|getmoney|-1|5", "revenue|getmoney|-1|5", "reward|getmoney|-1|5",
                            "close|getmoney|15|4", "ready||-1|4"))
        << "a 75 s ad reports the seconds past its last whole minute";
    // Other task events may lie between these, so the order and any further lines are left open. A
    // star is spent between start and complete.
    EXPECT_THAT(Rows("task_stream", {"action_type", "action", "stars", "fps_min", "fps"}),
                IsSupersetOf({"task|start|1|-|-", "task|complete|0|60|60", "task|available|0|-|-"}));
    EXPECT_THAT(Rows("user_preference", {"action", "preference_type", "new_info"}),
                AllOf(IsSupersetOf({"pause|open|", "preference|music|on"}),
                      Contains(MatchesRegex("pause\\|close\\|[23]\\.[0-9]"))));
    EXPECT_THAT(
        game->Resolve<Sandbox::SandboxAttribution>().SentEvents(),
        Contains(Pair("af_purchase", IsSupersetOf(Properties{{"af_revenue", "1.99"}, {"af_currency", "USD"}}))));

    // The full set of keys for each type, sorted and joined by single spaces. A new key has to be
    // added at its sorted place, and a string that continues on the next line must keep its space
    // at the end.
    const std::map<std::string, std::string> keys{
        {"level_start", "booster1_start booster2_start booster3_start chips prebooster1_start prebooster1_used "
                        "prebooster2_start prebooster2_used value win_streak"},
        {"level_finish", "booster1_finish booster1_merge booster2_finish booster2_used booster3_finish booster3_merge "
                         "booster3_used chips fps_min max_combo_counter pause prebooster1_used prebooster2_used status "
                         "streak_booster taps time_spent time_used value win_streak x_table z_table"},
        {"items_stream", "action amount amount_total bundle_id item_id price"},
        {"currency", "action amount amount_total currency item_id place price trigger"},
        {"purchase", "bundle_id offer_id price purchase_type status"},
        {"ad_watch", "coins_rv network_name placement revenue rv_coin rv_timer status unit_id watched_time"},
        {"user_preference", "action new_info preference_type"},
    };
    for (const auto& [type, expected] : keys) {
        // This has to stop the test when there are no such events, because OwnKeys reads the last
        // one.
        ASSERT_THAT(Rows(type, {}), Not(IsEmpty())) << type;
        EXPECT_EQ(OwnKeys(type), expected);
    }
    // The numbers run from 0 through the events of all types together, so one that is lost,
    // repeated or out of order shows up as a wrong number.
    int expectedNumber = 0;
    for (const auto& event : Testing::CollectedEvents(*game)) {
        EXPECT_EQ(event.data.at("event_num"), std::to_string(expectedNumber++));
    }
}

TEST_F(AnalyticsJourneyTest, EachWayOutOfALevelIsReportedOnceForTheLevelThatWasPlayed) {
    Start({.level = 1});
    StartLevel();
    WinLevel();
    StartLevel();
    // Both ways pass through the same confirmation. A restart then opens the briefing and has to
    // be played again, while going to the menu ends the loop.
    for (const char* way : {"PauseWindow.Restart", "PauseWindow.GoToMenu"}) {
        AwaitState("GamePlayingState");
        Tap("PauseGame");
        Tap(way);
        Tap("GameplayLeaveWindow.GoToMenu");
        if (HasWindow("BriefingWindow")) {
            Tap("BriefingWindow.Play");
        }
    }

    // The reported number is one higher than the stored level: the player starts at 1 and wins
    // "2", and both later exits belong to "3".
    EXPECT_THAT(Rows("level_finish", {"status", "user_level_num"}), ElementsAre("win|2", "restart|3", "exit|3"));
    // Leaving a level costs a life each time, from 5 to 4 to 3. The win takes none, so there is no
    // third line.
    EXPECT_THAT(Rows("items_stream", {"item_id", "amount_total"}), ElementsAre("100000|4", "100000|3"));
    EXPECT_EQ(Lives(), 3);
}

TEST_F(AnalyticsJourneyTest, AFinishedLocationIsReportedOnceWithAFrameRateOnlyIfItsFinaleWasWatched) {
    // Eight items are already built, so two more complete this location and open the way to the
    // next.
    Start({.stars = 20, .location = 3, .builtItems = {0, 1, 2, 3, 4, 5, 6, 7}});
    Tap("ShowTasksWindow");
    Tap("Take");
    Tap("Take");
    AwaitWindow("NextLocationWindow");
    // Continues as soon as the window is there, so the finale is not watched and the frame rate of
    // this location is reported as -2.
    Tap("NextLocationWindow.Continue");
    AwaitWindow("MainMenuWindow");
    for (int item = 0; item < 8; ++item) {
        BuildOne();
    }
    Tap("Take");
    Tap("Take");
    AwaitWindow("ContentFinishWindow");
    // Gives the finale its time before the window is closed, which is why this location reports a
    // real frame rate of 60.
    game->Wait(8);
    Tap("Close");

    auto rows = Rows("task_stream", {"action_type", "action_id", "action", "fps"});
    // The stream mixes events for single tasks with those for locations. Dropping the lines that
    // start with "task" leaves the locations.
    std::erase_if(rows, [](const std::string& row) { return row.starts_with("task"); });
    EXPECT_THAT(rows,
                ElementsAre("location|2003|complete|-2", "location|2002|available|-", "location|2002|complete|60"));
}

TEST_F(AnalyticsJourneyTest, TheSettingsOpenOverAWonLevelAndTheVisitIsReported) {
    Start({});
    StartLevel();
    game->Solve();
    // Ends the reward animations early, so that the window's buttons can be used without waiting
    // for them.
    Tap("SkipRewardAnimations");
    Tap("LevelCompleteWindow.ShowSettingsWindow");
    Tap("Close");
    Tap("LevelCompleteWindow.Continue");
    // Other preference events may be reported as well. What counts is that opening and closing the
    // settings both are.
    EXPECT_THAT(Rows("user_preference", {"action", "preference_type"}),
                IsSupersetOf({"setting|open", "setting|close"}));
}

}  // namespace
}  // namespace Quarn::Pellando
