#include "level/loop/states/GameMetaIdleState.h"

#include "foundation/configs/UpdateAvailabilityReactor.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/WindowSignals.h"
#include "meta/offers/OfferShower.h"
#include "ui/windows/flying/MovingObjectsWindow.h"
#include "ui/windows/locations/LocationsWindow.h"
#include "ui/windows/menu/MainMenuWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

void GameMetaIdleState::Enter() {
    using Velto::GUI::WindowLayer;
    if (auto* locations = windowShower->Show<LocationsWindow>(WindowLayer::Main)) {
        locations->LoadCurrentLocation();
    }
    windowShower->Show<MainMenuWindow>(WindowLayer::Main);
    signalBus->Fire(OnWindowShowSignal{"main_menu", "trigger"});
    windowShower->Show<MovingObjectsWindow>(WindowLayer::Effects);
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
