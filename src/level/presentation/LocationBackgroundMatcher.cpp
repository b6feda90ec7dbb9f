#include "engine/render/Renderables.h"
#include "meta/locations/LocationsBackgroundsHolder.h"
#include "profile/progress/LocationProgressData.h"

namespace Quarn::Pellando {

/// Keeps the backdrop of its object in step with the location that the player is building.
class LocationBackgroundMatcher : public Engine::Component {
    void OnEnable() override {
        auto& currentLocation = locationProgressData->currentLocation;
        Match(currentLocation.Value());
        KeepWhileEnabled(currentLocation.AddListener([this](int, int location) { Match(location); }));
    }

    void Match(int index) {
        // Past the last location the player stays in it.
        const auto location =
            std::clamp(static_cast<LocationType>(index), LocationType::Castle, LocationType::Courtyard);
        RequireComponent<Engine::Backdrop>().SetImage(locationsBackgroundsHolder->GetBackground(location));
    }

    Engine::Injected<LocationProgressData> locationProgressData;

    Engine::Asset<LocationsBackgroundsHolder> locationsBackgroundsHolder;

    ENGINE_FIELDS(LocationBackgroundMatcher, (Engine::Component), locationsBackgroundsHolder);
};

ENGINE_COMPONENT(LocationBackgroundMatcher);

}  // namespace Quarn::Pellando
