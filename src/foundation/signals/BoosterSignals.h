#pragma once

#include "foundation/economy/GameHelper.h"

#include <vector>

namespace Quarn::Pellando {

/// A booster's button was pressed.
struct TryActivateBoosterSignal {
    GameHelper boosterType = {};
};

struct BoosterActivatedSignal {
    GameHelper boosterType = {};
};

struct IncreaseBoostersSignal {
    int increaseValue = 0;
};

// A pre-booster's way from the briefing into the level, in order.

struct ChoosingPreboosterSignal {
    GameHelper preboosterType = {};
};

struct PreboostersStartApplyingSignal {};

struct PreboosterActivatedSignal {
    GameHelper preboosterType = {};
};

/// Its animation has reached the point where the effect starts.
struct PreboosterAnimationReadyToActivateSignal {
    GameHelper preboosterType = {};
};

struct PreboosterAnimationFinishedSignal {
    GameHelper preboosterType = {};
};

struct PreboosterAppliedSignal {
    GameHelper preboosterType = {};
};

struct AllPreboostersAppliedSignal {};

struct AfterPreboostersApplyingSignal {
    std::vector<GameHelper> activatedPreboosters;
};

// The victory streak's start bonus.
struct StreakVictoryStartMergeSignal {};
struct StreakVictoryCompleteSignal {};

}  // namespace Quarn::Pellando
