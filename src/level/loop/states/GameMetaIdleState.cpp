#include "level/loop/states/GameMetaIdleState.h"

#include "foundation/configs/UpdateAvailabilityReactor.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/WindowSignals.h"
#include "level/loop/ILocationsView.h"
#include "level/loop/IMenuRewardsShow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

class LocationsWindow;
class MainMenuWindow;
class MovingObjectsWindow;

void GameMetaIdleState::Enter() {
    using Velto::GUI::WindowLayer;
    if (auto* locations =
            windowShower->ShowAs<ILocationsView>(Engine::TypeId::Of<LocationsWindow>(), WindowLayer::Main)) {
        locations->LoadCurrentLocation();
    }
    windowShower->Show(Engine::TypeId::Of<MainMenuWindow>(), WindowLayer::Main);
    signalBus->Fire(OnWindowShowSignal{"main_menu", "trigger"});
    windowShower->Show(Engine::TypeId::Of<MovingObjectsWindow>(), WindowLayer::Effects);
    menuRewardsShow->Begin();
    updateAvailabilityReactor->Check();
    pauseHandler->Resume();
}

void GameMetaIdleState::Exit() {
    menuRewardsShow->End();
}

}  // namespace Quarn::Pellando
