#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

enum class SceneType { Bootstrap, GDPR, MainLoading, MainMenu, CoreGame, TutorialGameplay };
ENGINE_ENUM(SceneType, Bootstrap, GDPR, MainLoading, MainMenu, CoreGame, TutorialGameplay);

}  // namespace Quarn::Pellando
