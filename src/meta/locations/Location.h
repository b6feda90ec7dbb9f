#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "foundation/locations/LocationType.h"
#include "meta/locations/ILocationItem.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class ExtendedLocationFactory;
class LocationProgressData;
struct LocationRewardData;

/// The view of one location, with the items that are built in it.
class Location : public Engine::Component {
public:
    using Factory = ExtendedLocationFactory;

    /// Announces it as the location that the player is in.
    void Initialize(LocationType type);

    /// Shows what the player has built.
    void Load();

    /// For a location that is only looked at: earlier ones stand finished, later ones bare.
    void Exhibit(LocationType type);

    /// The finale: everything is taken away and goes up again, in the order of the ids.
    void RebuildAllItems();

    ILocationItem* GetItem(int id) const;
    std::vector<ILocationItem*> AvailableItems() const;
    std::vector<ILocationItem*> BuiltItems() const;
    bool AllItemsBuilt() const { return BuiltItems().size() == items.size(); }
    std::shared_ptr<const LocationRewardData> RewardsData() const { return rewardsData; }

    /// From 0 to 1. `Progress` also remembers its answer, which is where the task list's bar starts next time.
    float BuiltShare() const;
    float Progress() { return previousProgress = BuiltShare(); }
    float PreviousProgress() const { return previousProgress; }

private:
    void Awake() override;
    Engine::Routine BuildInOrder();

    Engine::Injected<LocationProgressData> locationProgressData;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Asset<LocationRewardData> rewardsData;
    float finalSequenceBuildTimeModifier = 1;  // the share of an item's build after which the next one starts
    std::vector<ILocationItem*> items;
    float previousProgress = 0;
    Engine::RunningRoutine rebuilding;

    ENGINE_FIELDS(Location, (Engine::Component), rewardsData, finalSequenceBuildTimeModifier);
};

/// Makes each location from the template that is named after its type.
class ExtendedLocationFactory {
public:
    Location& Create(LocationType type, Engine::Object& parent) const;
    Location& CreateExhibit(LocationType type, Engine::Object& parent) const;

private:
    Location& Instantiate(LocationType type, Engine::Object& parent) const;

    Engine::Injected<Engine::Container> container;
};

}  // namespace Quarn::Pellando
