#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class ComboBridge;
class LevelAttempt;
class LevelCompleteWindow;
class Timer;
class UserProfileDataSaver;
struct LevelSettingsConfig;
struct UnitsMergeSignal;

/// Sees the final unit being made, and stages the win from there to the level-complete window.
class LevelProgressCoordinatorBase : public Engine::Component {
protected:
    /// Opens the level-complete window. An override awaits this, then tells the window how to go on.
    virtual Engine::Routine EndLevelResult();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Handle<LevelCompleteWindow> levelCompleteWindow;

private:
    void OnEnable() override;
    void OnUnitsMerge(const UnitsMergeSignal& merge);
    Engine::Routine Celebrate();
    void SaveLevelResult();

    Engine::Injected<LevelSettingsConfig> levelSettingsConfig;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<Timer> timer;
    Engine::Injected<ComboBridge> comboBridge;
    Engine::Injected<LevelAttempt> levelAttempt;
    Engine::Injected<UserProfileDataSaver> dataSaver;

    ENGINE_FIELDS(LevelProgressCoordinatorBase, (Engine::Component));
};

/// The end of an ordinary level, which leads back to the menu.
class LevelProgressCoordinator : public LevelProgressCoordinatorBase {
    Engine::Routine EndLevelResult() override;

    ENGINE_FIELDS(LevelProgressCoordinator, (LevelProgressCoordinatorBase));
};

}  // namespace Quarn::Pellando
