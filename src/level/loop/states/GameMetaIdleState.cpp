#include "level/loop/states/GameMetaIdleState.h"

#include "foundation/configs/UpdateAvailabilityReactor.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/WindowSignals.h"
#include "level/loop/ILocationsView.h"
#include "meta/offers/OfferShower.h"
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
    rewardsAnimator = rewardsAnimatorFactory->Create();
    rewardsShown = rewardsAnimator->AnimationDone.Subscribe([this] { offerShower->TriggerOffers(); });
    rewardsAnimator->SetupAnimation();
    updateAvailabilityReactor->Check();
    pauseHandler->Resume();
}

void GameMetaIdleState::Exit() {
    rewardsAnimator.reset();
}

}  // namespace Quarn::Pellando
