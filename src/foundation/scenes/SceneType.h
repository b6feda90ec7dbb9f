/*
 * Names the parts that scenes play, as keys for `SceneManagementConfig`.
 */
#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(SceneType, Bootstrap, GDPR, MainLoading, MainMenu, CoreGame, TutorialGameplay);

}  // namespace Quarn::Pellando
