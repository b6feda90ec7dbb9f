#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneManagementConfig.h"

namespace Quarn::Pellando {

/// Tells whether the player is in the scene of the gameplay tutorial.
class IsGameplayTutorialChecker {
public:
    bool Check() const {
        return Engine::Scenes::Current().Active().Name() ==
               sceneManagementConfig->GetSceneName(SceneType::TutorialGameplay);
    }

private:
    Engine::Injected<SceneManagementConfig> sceneManagementConfig;
};

}  // namespace Quarn::Pellando
