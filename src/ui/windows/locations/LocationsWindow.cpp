/*
 * Keeps the player's location on screen and turns signals into stored progress. A paid item comes
 * in as a signal from the task list; its index is committed with the payment first, and then the
 * state machine plays the build. When a location is finished, a closing window is shown, and its
 * signal comes back here to advance the progress and load the next location. A second location can
 * be shown as an exhibit without touching the player's own.
 */
#include "ui/windows/locations/LocationsWindow.h"

#include "engine/core/Log.h"
#include "engine/host/Input.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/ResourcesProgressData.h"
#include "profile/local/LocationProgressLocalData.h"
#include "profile/progress/LocationProgressData.h"
#include "ui/windows/locations/BuildLocationItemSignal.h"
#include "ui/windows/locations/LocationFinishWindows.h"
#include "velto/gui/windows/WindowShower.h"

#include <algorithm>

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(LocationsWindow);

void LocationsWindow::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<BuildLocationItemSignal>(this, &LocationsWindow::BuildItem));
    KeepWhileEnabled(signalBus->Subscribe<BuildAllLocationItemsSignal>(this, &LocationsWindow::RebuildAllItems));
    KeepWhileEnabled(signalBus->Subscribe<LoadNextLocationSignal>(this, &LocationsWindow::LoadNextLocation));
    KeepWhileEnabled(signalBus->Subscribe<PlayButtonSignal>([this] { Close(); }));
    KeepWhileEnabled(signalBus->Subscribe<OnLocationItemBuiltSignal>(
        [this] { locationProgressLocalData->SetProgress(currentLocation->BuiltShare()); }));
}

void LocationsWindow::Update() {
    if (currentLocation && input->WasDeveloperKeyPressed('m')) {
        currentLocation->RebuildAllItems();
    }
}

void LocationsWindow::LoadCurrentLocation() {
    // Progress from a newer version of the game may name a location that this one does not have.
    LoadLocation(
        std::clamp(locationProgressData->CurrentLocationType(), LocationType::Castle, LocationType::Courtyard));
    // Comes after LoadLocation, since CurrentProgress reads the location that it has just created.
    locationProgressLocalData->SetProgress(CurrentProgress());
    // Created idle: nothing plays until BuildItem initializes it with a request.
    locationStateMachine = stateMachineFactory->Create();
}

void LocationsWindow::LoadLocation(LocationType type) {
    if (currentLocation) {
        currentLocation->GetObject().Destroy();
    }
    // The pointer refers to an item of the location that is being replaced, so it must not reach
    // the task list afterwards.
    lastBuiltItem = nullptr;
    currentLocation = locationFactory->Create(type, *holder);
    currentLocation->Load();
    AvailableBuildItemsChanged.Invoke();
    for (const ILocationItem* item : currentLocation->AvailableItems()) {
        signalBus->Fire(LocationItemBecameAvailableSignal{item->AnalyticsId()});
    }
}

void LocationsWindow::LookAt(LocationType type) {
    // Clears the former exhibit first, so looking at one location after another never leaves two
    // in the showroom.
    StopLooking();
    // None and Last are bounds, not locations. For them, and for anything outside them, the
    // showroom stays hidden.
    if (type > LocationType::None && type < LocationType::Last) {
        showroom->SetActive(true);
        exhibit = locationFactory->CreateExhibit(type, *exhibitHolder);
    }
}

void LocationsWindow::StopLooking() {
    showroom->SetActive(false);
    if (exhibit) {
        exhibit->GetObject().Destroy();
    }
}

bool LocationsWindow::IsContentFinished() const {
    // Until the last chest is taken, the task list must stay within reach: it is the only way there.
    return locationProgressData->IsLastLocation() && locationProgressData->rewardsTaken && currentLocation &&
           currentLocation->AllItemsBuilt();
}

void LocationsWindow::BuildItem(const BuildLocationItemSignal& signal) {
    // Kept for the task list, which takes it when it next opens, to tick the task off and reveal
    // what it unlocked.
    lastBuiltItem = signal.input.locationItem;

    // At once and together: any later commit of the resources, a life coming back, would store the payment alone.
    locationProgressData->builtItemsIndexes.push_back(lastBuiltItem->Id());
    userProfileDataSaver->CommitChanges(*resourcesProgressData, *locationProgressData);

    // The show starts after the commit, so a game that is closed while the stars fly has still
    // stored the item.
    locationStateMachine->Initialize(signal.input);
    AvailableBuildItemsChanged.Invoke();
}

void LocationsWindow::RebuildAllItems() {
    currentLocation->RebuildAllItems();
    if (locationProgressData->IsLastLocation()) {
        if (auto* finish = windowShower->Show<ContentFinishWindow>(WindowLayer::Foreground)) {
            // As between two locations, the signal comes when the player moves on, which may cut the finale short.
            KeepWhileEnabled(finish->OnClose.Subscribe([this] { signalBus->Fire<LocationCompletedSignal>(); }));
        }
        signalBus->Fire(OnWindowShowSignal{"ContentFinishWindow", "LocationsWindow"});
    } else {
        // This window's first touch fires LoadNextLocationSignal, which leads to LoadNextLocation
        // below.
        windowShower->Show<NextLocationWindow>(WindowLayer::Main);
    }
}

void LocationsWindow::LoadNextLocation() {
    // Fired before the progress moves on, so that listeners still find the finished location in
    // the data.
    signalBus->Fire<LocationCompletedSignal>();
    if (locationProgressData->IsLastLocation()) {
        Engine::Log::Info("Can't load next location! Current location is {0}",
                          Engine::EnumName(locationProgressData->CurrentLocationType()));
        return;
    }
    locationProgressData->IncreaseLocation();
    // The indexes belong to one location. Left in place, they would count as items already built
    // in the next one, so both changes are made before the single commit.
    locationProgressData->ClearBuiltIndexes();
    userProfileDataSaver->CommitChanges(*locationProgressData);
    locationProgressLocalData->SetProgress(0);
    signalBus->Fire<NewLocationAvailableSignal>();
    // Comes last, because it picks the location from the progress data that was advanced above.
    LoadCurrentLocation();
}

}  // namespace Quarn::Pellando
