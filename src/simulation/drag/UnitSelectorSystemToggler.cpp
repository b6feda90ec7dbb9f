/*
 * Translates game signals and tutorial windows into switching UnitSelectorSystem on or off.
 * OnEnable makes the subscriptions, which last while this component is enabled, and each handler
 * ends in SetGameplayInput. Nothing counts or remembers who switched picking off, so handlers
 * simply overwrite one another's setting.
 */
#include "simulation/drag/UnitSelectorSystemToggler.h"

#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/drag/UnitSelectorSystem.h"
#include "velto/gui/windows/WindowBase.h"
#include "velto/gui/windows/WindowType.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

// The bare declaration is enough here, as the class serves only to name a window type.
class TutorialWindow;

ENGINE_COMPONENT(UnitSelectorSystemToggler);

void UnitSelectorSystemToggler::SetGameplayInput(bool value) {
    world->GetSystem<UnitSelectorSystem>().SetActive(value);
}

void UnitSelectorSystemToggler::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<PreboostersStartApplyingSignal>([this] { Disable(); }));
    KeepWhileEnabled(signalBus->Subscribe<AllPreboostersAppliedSignal>([this] { Enable(); }));
    KeepWhileEnabled(signalBus->Subscribe<FinalUnitDestroySignal>([this] { Enable(); }));
    KeepWhileEnabled(signalBus->Subscribe(this, &UnitSelectorSystemToggler::SetInputBySignal));
    KeepWhileEnabled(signalBus->Subscribe<LevelSaveResultSignal>([this](const LevelSaveResultSignal& result) {
        // A failed save leaves picking as it was.
        if (result.isSuccess) {
            Disable();
        }
    }));
    // Without a windows container the signals alone drive the switch.
    if (windowsContainer) {
        WatchTutorialWindow();
    }
}

void UnitSelectorSystemToggler::WatchTutorialWindow() {
    // Shared by both subscriptions below: a tutorial window passes false when added and true when
    // removed, and other windows change nothing. The handlers copy this lambda, because they
    // outlive the call.
    const auto switchFor = [this](Velto::GUI::WindowBase& window, bool value) {
        if (Velto::GUI::IsA(window, Velto::GUI::WindowType<TutorialWindow>)) {
            SetGameplayInput(value);
        }
    };
    KeepWhileEnabled(windowsContainer->OnWindowAdd.Subscribe(
        [switchFor](Velto::GUI::WindowLayer, Velto::GUI::WindowBase& window) { switchFor(window, false); }));
    KeepWhileEnabled(windowsContainer->OnWindowRemove.Subscribe(
        [switchFor](Velto::GUI::WindowBase& window) { switchFor(window, true); }));
}

void UnitSelectorSystemToggler::SetInputBySignal(const UnitSelectionSetSignal& signal) {
    SetGameplayInput(signal.isEnabled);
}

}  // namespace Quarn::Pellando
