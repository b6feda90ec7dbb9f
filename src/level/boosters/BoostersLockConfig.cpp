/*
 * Picks the unlock level that belongs to one helper.
 */
#include "level/boosters/BoostersLockConfig.h"

#include <stdexcept>

namespace Quarn::Pellando {

int BoostersLockConfig::GetUnlockLevel(GameHelper helper) const {
    switch (helper) {
        case GameHelper::AddTime: return addTime;
        case GameHelper::Magnet: return magnet;
        // With the default of 6, `IsLocked` is true at progress 4 (5 < 6) and false at 5.
        case GameHelper::PairAutoMerge: return autoMerge;
        case GameHelper::Hint: return hint;
        case GameHelper::Freeze: return freeze;
        // Combined flags match no case and end here.
        default: throw std::out_of_range("Only a single helper has an unlock level");
    }
}

}  // namespace Quarn::Pellando
