/*
 * Runs each switch as a routine kept in `switches`: an event, a pause, the load, a second event
 * and a second pause.
 */
#include "velto/common/scenes/SceneSwitcher.h"

#include "engine/scene/Scenes.h"

namespace Velto::Common {

Engine::Routine SceneSwitcher::LoadSceneAsync(std::string sceneName) {
    // Copies of a promise share one result, so resolving the copy held by `Switch` wakes this
    // routine.
    const Engine::Promise<> finished;
    switches.Launch(Switch(std::move(sceneName), finished));
    co_await finished;
}

void SceneSwitcher::LoadSceneAdditive(std::string sceneName) {
    scenes->Load(std::move(sceneName), Engine::Scenes::Mode::Additive).Done();
}

Engine::Routine SceneSwitcher::Switch(std::string sceneName, Engine::Promise<> finished) {
    SwitchStarted.Invoke();
    co_await Engine::RealSeconds(delay);
    co_await scenes->Load(sceneName);
    SceneLoaded.Invoke();
    co_await Engine::RealSeconds(delay);
    finished.Resolve();
}

}  // namespace Velto::Common
