#pragma once

#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"

namespace Velto::GUI {
class WindowsContainer;
}

namespace Quarn::Pellando {

struct UnitSelectionSetSignal;

/// Switches the picking of units off while something else has the stage. The last switch wins.
class UnitSelectorSystemToggler : public Engine::Component {
public:
    void SetGameplayInput(bool value);
    void Enable() { SetGameplayInput(true); }
    void Disable() { SetGameplayInput(false); }

private:
    void OnEnable() override;
    void WatchTutorialWindow();
    void SetInputBySignal(const UnitSelectionSetSignal& signal);

    Engine::Injected<Engine::World> world;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::InjectedOptional<Velto::GUI::WindowsContainer> windowsContainer;  // a board can run without windows

    ENGINE_FIELDS(UnitSelectorSystemToggler, (Engine::Component));
};

}  // namespace Quarn::Pellando
