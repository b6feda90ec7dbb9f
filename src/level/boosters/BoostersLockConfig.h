#pragma once

#include "foundation/economy/GameHelper.h"

namespace Quarn::Pellando {

/// The level, as the player counts them, from which each helper can be used.
struct BoostersLockConfig {
    int addTime = 9;
    int magnet = 20;
    int autoMerge = 6;
    int hint = 14;
    int freeze = 25;

    /// Throws for anything but a single helper.
    int GetUnlockLevel(GameHelper helper) const;

    /// `currentLevel` counts from 0, as the progress does.
    bool IsLocked(GameHelper helper, int currentLevel) const { return currentLevel + 1 < GetUnlockLevel(helper); }

    ENGINE_FIELDS(BoostersLockConfig, (), addTime, magnet, autoMerge, hint, freeze);
};

}  // namespace Quarn::Pellando
