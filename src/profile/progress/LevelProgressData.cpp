/*
 * Raises, bounds and stores the level counters and the victory streak. The three counters go
 * through the generic field mapping, while the streak and its lock are left out of it and are read
 * and written by hand.
 */
#include "profile/progress/LevelProgressData.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <array>

namespace Quarn::Pellando {
namespace {

constexpr std::array<std::string_view, 2> StreakKeys = {"victoryStreak", "VictoryStreak"};
constexpr std::array<std::string_view, 2> LockKeys = {"victoryStreakLocked", "StreakVictoryLocked"};

}  // namespace

void LevelProgressData::IncreaseLevel() {
    // Each counter is raised on its own, so 5 and 7 become 6 and 8; SetLevel, in contrast, makes
    // them equal.
    currentLevel.SetValue(Engine::RaisedUpTo(currentLevel, 1, MaxLevel));
    visualLevel.SetValue(Engine::RaisedUpTo(visualLevel, 1, MaxLevel));
}

void LevelProgressData::SetLevel(int value) {
    currentLevel.SetValue(value);
    visualLevel.SetValue(value);
}

bool LevelProgressData::BringIntoRange() {
    // Not short-circuited: each value out of range is warned of.
    const bool wasOut[] = {
        KeepWithin("currentLevel", currentLevel, 0, MaxLevel),
        KeepWithin("visualLevel", visualLevel, 0, MaxLevel),
        // When the list grows, the check at start-up may set the level back to this count.
        KeepWithin("lastLevelCount", lastLevelCount, 1, MaxLevel),
        KeepWithin("victoryStreak", victoryStreak, 0, MaxLevel),
    };
    return std::ranges::count(wasOut, true) > 0;
}

void LevelProgressData::ReadJson(const Engine::JsonReader& in) {
    Engine::ReadFields(in, *this);
    // Goes through the members in their order: a victoryStreak of 2 followed by a VictoryStreak of
    // 3 leaves 3.
    for (const auto& [key, member] : in.Members()) {
        if (std::ranges::count(StreakKeys, key) > 0) {
            Engine::ReadJson(member, victoryStreak);
        } else if (std::ranges::count(LockKeys, key) > 0) {
            Engine::ReadJson(member, streakVictoryLocked);
        }
    }
}

void LevelProgressData::WriteJson(const Engine::JsonWriter& out) const {
    Engine::WriteFields(out, *this);
    // Both spellings get the same value, so it does not matter which of them is read last.
    for (const std::string_view key : StreakKeys) {
        out.Member(key).SetInteger(victoryStreak);
    }
    for (const std::string_view key : LockKeys) {
        out.Member(key).SetBool(streakVictoryLocked);
    }
}

}  // namespace Quarn::Pellando
