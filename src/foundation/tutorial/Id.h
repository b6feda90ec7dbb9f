#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// Names a tutorial step and the button it points at. The last two, of the gameplay tutorial, have no button.
ENGINE_DEFINE_ENUM(Id, MainMenuWindow_Start, MainMenuWindow_Tasks, MainMenuWindow_Map, TasksWindow_Buy,
                   BriefingWindow_Start, MapWindow_Close, Booster_Freeze, Booster_Hint, Booster_PairAutoMerge,
                   Prebooster_AddTime, Prebooster_Magnet, StreakVictory_MoreInfo, core_first_merge,
                   core_tap_to_continue);

}  // namespace Quarn::Pellando
