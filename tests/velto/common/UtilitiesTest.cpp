/*
 * Pins down the small helpers that draw at random, wrap around lists and angles, walk enums, set
 * parts of a date and space out retries. The tests share no fixture and stand alone. Their
 * expectations sit mostly on the edges: equal bounds, an index past the end, a day that a month
 * lacks, a failure count of 1000.
 */
#include "velto/common/Collections.h"
#include "velto/common/EnumUtility.h"
#include "velto/common/Randomizer.h"
#include "velto/common/Vectors.h"
#include "velto/common/time/DateTimeExtensions.h"
#include "velto/common/time/ExponentialBackOff.h"

#include <gmock/gmock.h>

namespace Velto::Common {
namespace {

// Neither declaration order nor signed order gives the visit expected below, so a walk in one of
// those orders fails the test.
enum class Unordered { Below = -1, B = 2, A = 1 };
ENGINE_ENUM(Unordered, Below, B, A);

TEST(UtilitiesTest, RandomDrawsCoverTheirRangeAndNothingElse) {
    const Engine::Random random(1);
    SystemRandomizer randomizer;
    std::set<int> numbers;
    std::set<char> values;
    // If the draws are even, the chance that fifty of them miss one of the three numbers is about
    // 5 in a billion.
    for (const char value : RandomValues(std::map<int, char>{{1, 'x'}, {2, 'y'}}) | std::views::take(50)) {
        values.insert(value);
        numbers.insert(randomizer.Get(3, 6));
    }

    // The upper bound is exclusive, so 6 must not turn up.
    EXPECT_EQ(numbers, (std::set{3, 4, 5}));
    EXPECT_EQ(values, (std::set{'x', 'y'}));
    EXPECT_EQ(randomizer.Get(3, 3), 3);
    EXPECT_THROW(randomizer.Get(4, 3), std::invalid_argument);
    EXPECT_THROW(GetRandomItem(std::vector<int>()), std::out_of_range);
}

TEST(UtilitiesTest, ListsAndAnglesWrapAround) {
    EXPECT_EQ(GetNext(std::vector{5, 6}, 1), 6);
    // Index 2 is one past the end and wraps to 0.
    EXPECT_EQ(GetNext(std::vector{5, 6}, 2), 5);
    // Only angles above 180 are turned back: 190 becomes 190 - 360 = -170, while -200 stays as it
    // is.
    EXPECT_EQ(HalfCircle({190, 180, -200}), Engine::Vec3(-170, 180, -200));
}

TEST(UtilitiesTest, EnumMembersComeByRisingValueWithNegativeOnesLast) {
    std::vector<Unordered> visited;
    EnumUtility::ForEach<Unordered>([&](Unordered member) { visited.push_back(member); });

    EXPECT_THAT(visited, testing::ElementsAre(Unordered::A, Unordered::B, Unordered::Below));
}

TEST(UtilitiesTest, SettingAPartOfADateDropsTheFractionAndRefusesWhatDoesNotExist) {
    using namespace std::chrono;
    using namespace DateTimeExtensions;
    const local_days day(2024y / May / 31);
    const DateTime moment = day + 7h + 8min + 9500ms;

    EXPECT_EQ(SetHour(moment, 23), day + 23h + 8min + 9s);
    EXPECT_EQ(SetMonth(moment, 1), local_days(2024y / January / 31) + 7h + 8min + 9s);
    // February has no 31st, and the setter throws rather than moving to the 29th.
    EXPECT_THROW(SetMonth(moment, 2), std::invalid_argument);
    EXPECT_THROW(SetMinute(moment, 60), std::invalid_argument);
}

TEST(UtilitiesTest, ABackOffWaitsLongerWithEachFailureUpToItsCap) {
    // As the ad units use it, and as the analytics collector does, with three prompt resends first.
    constexpr ExponentialBackOff ads;
    constexpr ExponentialBackOff collector{.promptRetries = 3};
    // The ads wait 2^n seconds up to 64. The collector subtracts its three prompt resends first,
    // so 4 failures give 2^1 = 2 and 9 give 2^6 = 64. The row of 1000 shows that a huge exponent
    // still ends at the cap.
    const std::vector<std::tuple<int, float, float>> cases = {
        // failures in a row, the ads' wait, the collector's wait
        {0, 0, 0},  {1, 2, 0},   {2, 4, 0},   {3, 8, 0},    {4, 16, 2},     {5, 32, 4},
        {6, 64, 8}, {7, 64, 16}, {9, 64, 64}, {10, 64, 64}, {1000, 64, 64},
    };
    for (const auto& [failures, adsWait, collectorWait] : cases) {
        EXPECT_EQ(ads.SecondsAfter(failures), adsWait) << failures;
        EXPECT_EQ(collector.SecondsAfter(failures), collectorWait) << failures;
    }
}

}  // namespace
}  // namespace Velto::Common
