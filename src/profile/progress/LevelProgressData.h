#pragma once

#include "profile/progress/ProfileProgressData.h"
#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

/// The level counters and the victory streak.
class LevelProgressData : public ProfileProgressData {
public:
    /// The streak's bonus, and every picture of it, grow for this many wins.
    static constexpr int StreakSteps = 3;

    /// The highest level, counted from 0. No one plays this far, and it leaves room for every sum with a level,
    /// the shown number among them. The level stays here once reached.
    static constexpr int MaxLevel = 999'999;

    void IncreaseLevel();
    void SetLevel(int value);

    bool BringIntoRange() override;

    bool HasActiveStreak() const { return victoryStreak > 0 && !streakVictoryLocked; }
    int StreakStep() const { return std::clamp(victoryStreak, 0, StreakSteps); }

    /// The streak and its lock are each stored under two spellings; the later one in the object holds.
    void ReadJson(const Engine::JsonReader& in);
    void WriteJson(const Engine::JsonWriter& out) const;

    Velto::Common::ObservablePropertyInt currentLevel;       // index of the level to play next
    Velto::Common::ObservablePropertyInt visualLevel;        // the player sees this plus one
    Velto::Common::ObservablePropertyInt lastLevelCount{1};  // how many levels there were at the last start
    int victoryStreak = 0;
    bool streakVictoryLocked = true;

    ENGINE_FIELDS(LevelProgressData, (), currentLevel, visualLevel, lastLevelCount);
};

}  // namespace Quarn::Pellando
