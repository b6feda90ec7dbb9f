#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class WindowBase;
class WindowShower;
}  // namespace Velto::GUI

namespace Quarn::Pellando {

class ComboBridge;
class ILevelCompleteView;
class LevelEnd;
class Timer;
struct LevelSettingsConfig;
struct UnitsMergeSignal;

/// Sees the final unit being made, and stages the win from there to the level-complete window.
class LevelProgressCoordinatorBase : public Engine::Component {
protected:
    /// Opens the level-complete window. An override awaits this, then tells the window how to go on.
    virtual Engine::Routine EndLevelResult();
    /// The window that `EndLevelResult` opened. Throws when it is gone.
    ILevelCompleteView& LevelCompleteView() const;

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Handle<Velto::GUI::WindowBase> levelCompleteWindow;

private:
    void OnEnable() override;
    void OnUnitsMerge(const UnitsMergeSignal& merge);
    Engine::Routine Celebrate();
    void SaveLevelResult();

    Engine::Injected<LevelSettingsConfig> levelSettingsConfig;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<Timer> timer;
    Engine::Injected<ComboBridge> comboBridge;
    Engine::Injected<LevelEnd> levelEnd;

    ENGINE_FIELDS(LevelProgressCoordinatorBase, (Engine::Component));
};

/// The end of an ordinary level, which leads back to the menu.
class LevelProgressCoordinator : public LevelProgressCoordinatorBase {
    Engine::Routine EndLevelResult() override;

    ENGINE_FIELDS(LevelProgressCoordinator, (LevelProgressCoordinatorBase));
};

}  // namespace Quarn::Pellando
