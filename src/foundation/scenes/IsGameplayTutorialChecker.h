#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneManagementConfig.h"

namespace Quarn::Pellando {

/// Tells whether the player is in the scene of the gameplay tutorial.
class IsGameplayTutorialChecker {
public:
    bool Check() const {
        return scenes->Active().Name() == sceneManagementConfig->GetSceneName(SceneType::TutorialGameplay);
    }

private:
    Engine::Injected<Engine::Scenes> scenes;
    Engine::Injected<SceneManagementConfig> sceneManagementConfig;
};

}  // namespace Quarn::Pellando
