#pragma once

#include "level/loop/ILocationsView.h"
#include "meta/locations/Location.h"
#include "ui/windows/locations/LocationStateMachine.h"
#include "velto/gui/windows/WindowBase.h"

#include <utility>

namespace Engine {
class Input;
}

namespace Quarn::Pellando {

class LocationProgressLocalData;
class ResourcesProgressData;
class UserProfileDataSaver;
struct BuildLocationItemSignal;

/// The scene behind the menu: holds the player's location, stores what is built in it, and moves on to the next.
class LocationsWindow : public Velto::GUI::WindowBase, public ILocationsView {
public:
    void LoadCurrentLocation() override;

    /// Lays a location over every window until the player closes it. Nothing can be built there.
    void LookAt(LocationType type);
    void StopLooking();

    /// The player's own, whichever is looked at. Null until it is loaded.
    Location* CurrentLocation() const { return currentLocation.Get(); }
    float CurrentProgress() const { return currentLocation->Progress(); }
    bool IsContentFinished() const;

    /// The item whose build started last, once; then null.
    ILocationItem* TakeLastBuiltItem() { return std::exchange(lastBuiltItem, nullptr); }

    Engine::Event<> AvailableBuildItemsChanged;

private:
    void OnEnable() override;
    void Update() override;

    void LoadLocation(LocationType type);
    void BuildItem(const BuildLocationItemSignal& signal);
    void RebuildAllItems();
    void LoadNextLocation();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::Input> input;
    Engine::Injected<LocationProgressData> locationProgressData;
    Engine::Injected<LocationProgressLocalData> locationProgressLocalData;
    Engine::Injected<ResourcesProgressData> resourcesProgressData;
    Engine::Injected<UserProfileDataSaver> userProfileDataSaver;
    Engine::Injected<Location::Factory> locationFactory;
    Engine::Injected<LocationStateMachine::Factory> stateMachineFactory;
    Engine::Handle<Engine::Object> holder;
    Engine::Handle<Engine::Object> showroom;
    Engine::Handle<Engine::Object> exhibitHolder;
    Engine::Handle<Location> currentLocation;
    Engine::Handle<Location> exhibit;
    ILocationItem* lastBuiltItem = nullptr;
    std::unique_ptr<LocationStateMachine> locationStateMachine;

    ENGINE_FIELDS(LocationsWindow, (Velto::GUI::WindowBase), holder, showroom, exhibitHolder, StopLooking);
};

}  // namespace Quarn::Pellando
