#pragma once

#include "foundation/input/SwipeDirection.h"

#include <string>

namespace Quarn::Pellando {

/// A level is about to be offered: the briefing opens.
struct PreStartGameSignal {};

/// Play was pressed in the briefing.
struct PlayButtonSignal {};

struct GoToTheNextLevelSignal {};

/// Back to the menu; also fired when the core-game scene starts.
struct GoToMetaSignal {
    bool onPlaying = false;  // the player left in the middle of a level
};

struct LevelSpawnBeginSignal {};
struct LevelSpawnEndSignal {};

struct PlayingStartSignal {
    static constexpr bool TriggersSound = true;
};

struct PauseGameSignal {};
struct ResumeGameSignal {};

/// The pause came while the level was being played, rather than being set up.
struct PauseWhenPlayingSignal {};

struct TapSignal {};

struct InputSwipeSignal {
    SwipeDirection swipeDirection = SwipeDirection::None;
};

struct UserActionSignal {};

struct OnComboChangeSignal {
    int count = 0;
};

struct ShowComboStreakTextSignal {
    std::string text;
};

struct FiveSecondLeftSignal {};

struct TimeIsUp {
    static constexpr bool TriggersSound = true;
};

struct AddExtraTimeSignal {
    int amount = 0;  // seconds
    int price = 0;   // coins; 0 for a rewarded ad
};

/// The result of a level. Its listeners hear it before anything of the player's progress changes, and the result is
/// stored with what it pays or costs in one write after them. The core loop follows it with one of the two nested
/// signals.
struct LevelSaveResultSignal {
    struct LevelCompleteSignal {
        static constexpr bool TriggersSound = true;
    };

    struct LevelFailSignal {
        static constexpr bool TriggersSound = true;
    };

    bool isSuccess = false;
};

struct LevelEndResultSignal {
    bool isSuccess = false;
};

struct LevelCompleteAnnounceSignal {
    static constexpr bool TriggersSound = true;
};

/// The player asked to restart; the core loop decides what that takes.
struct UserTryRestartSignal {};

/// The level starts over, from the briefing or the fail window.
struct LevelRestartSignal {};

/// The running attempt is given up for a restart that the player chose.
struct LevelManualRestartSignal {};

}  // namespace Quarn::Pellando
