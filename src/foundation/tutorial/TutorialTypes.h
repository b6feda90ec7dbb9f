/*
 * Lists the tutorials, so that the tutorial signals can say which one they concern.
 */
#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(TutorialTypes, Play, Star_Use, Map, GameplayBasics, Booster_Freeze, Booster_Hint,
                   Booster_PairAutoMerge, Prebooster_AddTime, Prebooster_Magnet, StreakVictory);

}  // namespace Quarn::Pellando
