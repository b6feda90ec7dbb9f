#include "profile/progress/LevelProgressData.h"

#include <algorithm>
#include <array>

namespace Quarn::Pellando {
namespace {

constexpr std::array<std::string_view, 2> StreakKeys = {"victoryStreak", "VictoryStreak"};
constexpr std::array<std::string_view, 2> LockKeys = {"victoryStreakLocked", "StreakVictoryLocked"};

}  // namespace

void LevelProgressData::IncreaseLevel() {
    currentLevel.SetValue(currentLevel.Value() + 1);
    visualLevel.SetValue(visualLevel.Value() + 1);
}

void LevelProgressData::SetLevel(int value) {
    currentLevel.SetValue(value);
    visualLevel.SetValue(value);
}

void LevelProgressData::ReadJson(const Engine::JsonReader& in) {
    Engine::ReadFields(in, *this);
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
    for (const std::string_view key : StreakKeys) {
        out.Member(key).SetInteger(victoryStreak);
    }
    for (const std::string_view key : LockKeys) {
        out.Member(key).SetBool(streakVictoryLocked);
    }
}

}  // namespace Quarn::Pellando
