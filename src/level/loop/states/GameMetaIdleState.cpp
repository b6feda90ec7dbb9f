/*
 * Opens the menu: the location scene, the main menu over it and the layer for moving objects,
 * after which the rewards begin. Leaving the state ends the rewards show.
 */
#include "level/loop/states/GameMetaIdleState.h"

#include "foundation/configs/UpdateAvailabilityReactor.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/WindowSignals.h"
#include "level/loop/ILocationsView.h"
#include "level/loop/IMenuRewardsShow.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

class LocationsWindow;
class MainMenuWindow;
class MovingObjectsWindow;

void GameMetaIdleState::Enter() {
    using Velto::GUI::WindowLayer;
    if (auto* locations =
            windowShower->ShowAs<ILocationsView>(Velto::GUI::WindowType<LocationsWindow>, WindowLayer::Main)) {
        locations->LoadCurrentLocation();
    }
    windowShower->Show(Velto::GUI::WindowType<MainMenuWindow>, WindowLayer::Main);
    signalBus->Fire(OnWindowShowSignal{"main_menu", "trigger"});
    windowShower->Show(Velto::GUI::WindowType<MovingObjectsWindow>, WindowLayer::Effects);
    // Begun after the windows are shown, since the rewards fly to counters on screen.
    menuRewardsShow->Begin();
    updateAvailabilityReactor->Check();
    // The player may arrive from a paused level, and the menu must not stay paused.
    pauseHandler->Resume();
}

void GameMetaIdleState::Exit() {
    // The player can leave while rewards are still flying.
    menuRewardsShow->End();
}

}  // namespace Quarn::Pellando
