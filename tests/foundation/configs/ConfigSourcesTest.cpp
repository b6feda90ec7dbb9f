/*
 * Checks the rules that configuration types apply to their own data: which level a player gets
 * from a repeating list, when a list or the ad rules count as faulty, and which app versions are
 * too old. The level tests use the content of a test run, because a level is chosen by whether its
 * asset can be loaded. Choosing a level may also move the player's stored progress forward, so the
 * tests look at both the level and the progress.
 */
#include "engine/scene/Resources.h"
#include "foundation/configs/AdsConfigSrc.h"
#include "foundation/configs/MinimumClientVersion.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "profile/progress/LevelProgressData.h"
#include "simulation/levels/LevelConfig.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

// An index for which the content must have no level asset, used to make gaps in a list.
constexpr int NoSuchLevel = 9999;

/// Each entry's time is 100 plus its position.
LevelSystemConfigSrc LevelList(const std::vector<int>& indices, int lower, std::string path = "Data/Levels") {
    LevelSystemConfigSrc list;
    list.path = std::move(path);
    list.prefix = "level_";
    list.lowerBorderCycleLevel = lower;
    for (const int index : indices) {
        // The count is read before the entry is added, so the first entry gets 100 and the second
        // 101. A Time() of 101 thus proves that the second entry was chosen.
        list.levelCycle.push_back({index, 100 + list.LevelsCount()});
    }
    return list;
}

TEST(LevelSystemConfigSrc, PlaysTheListOnceAndThenRepeatsItsTail) {
    // With 100 entries and a lower border of 20, the tail is positions 20 to 99, which is 80 long.
    // Level 179 gives 20 + (179 - 20) % 80 = 99, and level 180 wraps to 20. A border of 99 leaves
    // a tail of one entry, so level 500 gives 99.
    const struct {
        int lower, level, position;
    } cases[] = {{20, 0, 0},    {20, 99, 99}, {20, 100, 20}, {20, 179, 99},
                 {20, 180, 20}, {90, 0, 0},   {90, 75, 75},  {99, 500, 99}};
    for (const auto [lower, level, position] : cases) {
        EXPECT_EQ(LevelList(std::vector(100, 0), lower).GetLevelAssetIndex(level), position) << lower << " " << level;
    }
}

TEST(LevelSystemConfigSrc, SkipsMissingLevelsForOneRoundAtMost) {
    Testing::TestEngine engine;
    Engine::Resources& content = engine.Service<Engine::Resources>();
    LevelProgressData progress;
    progress.SetLevel(2);

    // Level 2 lies in the tail of positions 1 and 2, and neither can be loaded. Entry 0 exists but
    // is outside the tail, so the search ends in an exception and the progress stays as it was.
    EXPECT_THROW(LevelList({0, NoSuchLevel, NoSuchLevel}, 1).GetAvailableLevelConfig(progress, content),
                 std::runtime_error);
    EXPECT_EQ(progress.currentLevel, 2);

    // Levels 2 and 3 fall on the two gaps. Level 4 wraps to 1 + (4 - 1) % 3 = 1, the entry with
    // time 101, and the skipped levels are stored in the progress.
    EXPECT_EQ(LevelList({0, 1, NoSuchLevel, NoSuchLevel}, 1).GetAvailableLevelConfig(progress, content)->Time(), 101);
    EXPECT_EQ(progress.currentLevel, 4);
}

TEST(LevelSystemConfigSrc, SharesThePlayersLevelAndLetsPlayedLevelsGo) {
    Testing::TestEngine engine;
    Engine::Resources& content = engine.Service<Engine::Resources>();
    const LevelSystemConfigSrc list = LevelList({0, 1, 2}, 1);
    LevelProgressData progress;

    std::shared_ptr<LevelConfig> first = list.GetAvailableLevelConfig(progress, content);
    EXPECT_EQ(list.GetAvailableLevelConfig(progress, content), first);
    // The exchange gives up the test's only strong pointer and keeps a weak one, so the level can
    // expire once nothing else holds it.
    const std::weak_ptr<LevelConfig> played = std::exchange(first, nullptr);
    progress.IncreaseLevel();
    EXPECT_EQ(list.GetAvailableLevelConfig(progress, content)->Time(), 101);
    EXPECT_TRUE(played.expired());
}

TEST(LevelSystemConfigSrc, AListThatCouldLeaveAPlayerWithoutALevelIsFaulty) {
    Testing::TestEngine engine;
    Engine::Resources& content = engine.Service<Engine::Resources>();
    // A gap is allowed as long as the tail still has a level to play, here the one at position 1.
    // The faulty lists are an empty one, a border at or below the ends of the list, a tail of
    // nothing but gaps, and a path that leads out of the content.
    EXPECT_FALSE(LevelList({NoSuchLevel, 1, NoSuchLevel}, 1).FindFault(content));
    EXPECT_TRUE(LevelList({}, 0).FindFault(content));
    EXPECT_TRUE(LevelList({0, 1}, 2).FindFault(content));
    EXPECT_TRUE(LevelList({0, 1}, -1).FindFault(content));
    EXPECT_TRUE(LevelList({0, NoSuchLevel}, 1).FindFault(content));
    EXPECT_TRUE(LevelList({0}, 0, "../assets/Data/Levels").FindFault(content));
    for (const int time : {0, -1}) {
        LevelSystemConfigSrc untimed = LevelList({0, 1, 2}, 1);
        // The asset of this entry exists, so the time alone makes the list faulty. Both zero and a
        // negative time are tried.
        untimed.levelCycle[1].time = time;
        EXPECT_TRUE(untimed.FindFault(content)) << time;
    }
}

TEST(AdsConfigSrc, InterstitialsNeedAPauseBetweenThemAndBeforeAnIdleOne) {
    const struct {
        bool enabled;
        // When interstitials are enabled, both intervals must be above zero. When they are
        // disabled the numbers do not matter, so zeros are no fault.
        int interval, inactivityInterval;
        bool faulty;
    } cases[] = {{true, 180, 180, false}, {true, 0, 180, true}, {true, 180, -1, true},
                 {true, -1, 0, true},     {false, 0, 0, false}, {false, 1, 1, false}};
    Engine::Resources noContent({});
    for (const auto& [enabled, interval, inactivityInterval, faulty] : cases) {
        AdsConfigSrc rules;
        rules.interstitialsEnabled = enabled;
        rules.interstitialInterval = interval;
        rules.interstitialInactivityInterval = inactivityInterval;
        EXPECT_EQ(rules.FindFault(noContent).has_value(), faulty)
            << enabled << " " << interval << " " << inactivityInterval;
    }
}

TEST(MinimumClientVersion, ComparesTheDottedNumbers) {
    // The parts are compared as numbers: 1.10.0 is newer than 1.9.0, although it sorts before it
    // as text. A missing part counts as zero, so 1.2 satisfies 1.2.0 but not 1.2.1. A minimum that
    // is empty or not a number excludes nobody.
    const struct {
        const char *minimum, *app;
        bool excluded;
    } cases[] = {{"1.2.0", "1.1.9", true}, {"1.10.0", "1.9.0", true}, {"1.9.0", "1.10.0", false},
                 {"1.2.0", "1.2", false},  {"1.2.1", "1.2", true},    {"", "1.0.0", false},
                 {"soon", "1.0.0", false}};
    for (const auto& [minimum, app, excluded] : cases) {
        MinimumClientVersion source;
        source.version = minimum;
        EXPECT_EQ(source.Excludes(app), excluded) << minimum << " against " << app;
    }
}

}  // namespace
}  // namespace Quarn::Pellando
