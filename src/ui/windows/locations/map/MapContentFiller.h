#pragma once

#include "engine/scene/Template.h"
#include "ui/windows/locations/map/MapItemConfig.h"

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class LocationProgressData;
class LocationProgressLocalData;
class MapItem;
class MapProgressLocalData;

/// Stacks the map's cards in the scroll view's content, the first location at the bottom.
class MapContentFiller : public Engine::Component {
public:
    /// The index of the location in progress.
    int CurrentLevel() const;

    /// Only to look at: tasks and building stay with the player's own location.
    void ShowLocationWindow(LocationType type);

private:
    void Start() override { Fill(); }

    void Fill();
    void FollowPlayersLocation();
    MapItem& AddCard(const MapItemConfig& config);
    void SetupPosition(int cardsAbove);

    Engine::Injected<MapProgressLocalData> mapProgressLocalData;
    Engine::Injected<LocationProgressLocalData> locationProgressLocalData;
    Engine::Injected<LocationProgressData> locationProgressData;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;

    Engine::Template mapItem;
    Engine::Asset<MapItemConfigsContainer> mapItemConfigContainer;
    MapItemConfig comingSoonConfig;

    ENGINE_FIELDS(MapContentFiller, (Engine::Component), mapItem, mapItemConfigContainer, comingSoonConfig);
};

}  // namespace Quarn::Pellando
