#pragma once

#include "engine/core/Json.h"
#include "engine/inject/Injected.h"
#include "foundation/locations/LocationType.h"
#include "profile/progress/ProfileProgressData.h"
#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

/// The location that the player is building.
class LocationProgressData : public ProfileProgressData {
public:
    LocationType CurrentLocationType() const { return static_cast<LocationType>(currentLocation.Value()); }
    bool IsLastLocation() const { return CurrentLocationType() >= LocationType::Courtyard; }

    void IncreaseLocation() { currentLocation.SetValue(currentLocation.Value() + 1); }
    void ClearBuiltIndexes() {
        builtItemsIndexes.clear();
        rewardsTaken = false;
    }

    /// The built items are left to the location, which alone knows which it holds.
    bool BringIntoRange() override;

    void ReadJson(const Engine::JsonReader& in);
    void WriteJson(const Engine::JsonWriter& out) const;

    Velto::Common::ObservablePropertyInt currentLocation;
    std::vector<int> builtItemsIndexes;  // ids of the items that stand in the current location

    /// From emptying the location's chest until moving on. It is stored only while it is true.
    bool rewardsTaken = false;

    ENGINE_FIELDS(LocationProgressData, (), currentLocation, builtItemsIndexes);
};

/// Tells the current location to services that have no business with the document.
class CurrentLocationTypeGetter {
public:
    LocationType Get() const { return locationProgressData->CurrentLocationType(); }

private:
    Engine::InjectedLate<LocationProgressData> locationProgressData;
};

}  // namespace Quarn::Pellando
