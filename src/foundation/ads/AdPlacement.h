#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// The moments of the game at which an ad can show.
ENGINE_DEFINE_ENUM(AdPlacement, None, LevelExtensionTime, GetMoney, GetLivesMeta, GetLivesCore, LevelLose, LevelWin,
                   LevelRestart, LevelMenu, Inactivity);

}  // namespace Quarn::Pellando
