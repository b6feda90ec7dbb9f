#pragma once

#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"

namespace Engine {
class Scenes;
}

namespace Velto::Common {

/// Changes the scene, with a pause before and after in which the screen can fade.
class SceneSwitcher {
public:
    explicit SceneSwitcher(float fadeDuration) : delay(fadeDuration) {}

    /// Real seconds of each of the two pauses.
    float FadeDuration() const { return delay; }

    void LoadScene(std::string sceneName) { switches.Launch(Switch(std::move(sceneName))); }

    /// Ends with the switch, which goes on even if the waiting routine is stopped.
    Engine::Routine LoadSceneAsync(std::string sceneName);

    /// Adds a scene to the current one, without pauses.
    void LoadSceneAdditive(std::string sceneName);

    Engine::Event<> SwitchStarted;
    Engine::Event<> SceneLoaded;

private:
    Engine::Routine Switch(std::string sceneName, Engine::Promise<> finished = {});

    Engine::Injected<Engine::Scenes> scenes;
    float delay;
    Engine::Routines switches;
};

}  // namespace Velto::Common
