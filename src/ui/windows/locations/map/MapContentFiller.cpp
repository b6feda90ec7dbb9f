#include "ui/windows/locations/map/MapContentFiller.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "profile/local/LocationProgressLocalData.h"
#include "profile/local/MapProgressLocalData.h"
#include "profile/progress/LocationProgressData.h"
#include "ui/windows/locations/LocationsWindow.h"
#include "ui/windows/locations/map/MapItem.h"
#include "velto/gui/windows/WindowShower.h"

#include <cmath>

namespace Quarn::Pellando {

ENGINE_COMPONENT(MapContentFiller);

int MapContentFiller::CurrentLevel() const {
    return mapProgressLocalData->currentLevel.Value();
}

void MapContentFiller::ShowLocationWindow(LocationType type) {
    if (auto* window = windowShower->Show<LocationsWindow>(Velto::GUI::WindowLayer::Foreground)) {
        window->LookAt(type);
    }
}

void MapContentFiller::Fill() {
    FollowPlayersLocation();
    // The last location stays the one in progress once it is finished: its card shows a full bar.
    int index = 0;
    for (const MapItemConfig& config : mapItemConfigContainer->mapItemConfigs) {
        MapItem& card = AddCard(config);
        if (index < CurrentLevel()) {
            card.SetAsOpen();
        } else if (index == CurrentLevel()) {
            card.SetAsInProgress(locationProgressLocalData->currentLocationProgress.Value());
        }
        ++index;
    }
    AddCard(comingSoonConfig);
    SetupPosition(index - CurrentLevel());
}

void MapContentFiller::FollowPlayersLocation() {
    // The progress may have come from the backend, which the device's own note knows nothing of.
    if (const int location = locationProgressData->currentLocation.Value(); location != CurrentLevel()) {
        mapProgressLocalData->currentLevel.SetValue(location);
        mapProgressLocalData->Save();
    }
}

MapItem& MapContentFiller::AddCard(const MapItemConfig& config) {
    auto& card = mapItem.Instantiate<MapItem>(GetObject());
    card.GetObject().SetSiblingIndex(0);
    card.FillContent(config, *this);
    return card;
}

void MapContentFiller::SetupPosition(int cardsAbove) {
    auto& grid = RequireComponent<Engine::GridLayoutGroup>();
    auto& content = RequireComponent<Engine::RectTransform>();
    content.LayOut();
    auto& view = *GetObject().GetComponentInParent<Engine::ScrollView>();
    const float pitch = grid.CellSize().y + grid.Spacing().y;
    const float wanted = pitch * static_cast<float>(cardsAbove);
    // Near the end of the list the view stops short of putting the player's card at its top, and its top edge would
    // cut through a card's title. There it stops at the top of the last card that shows whole, as long as the
    // player's card, and the gap above the card after it, still fit below. The first location's card lies at the very
    // end, and for it the list gains room below, as much as brings the view's end to a card's top.
    if (wanted > view.MaxOffset()) {
        const float lastWhole = std::floor(view.MaxOffset() / pitch) * pitch;
        if (wanted + pitch > lastWhole + view.GetRectTransform().Size().y) {
            Engine::Insets padding = grid.Padding();
            padding.y += pitch - std::fmod(view.MaxOffset(), pitch);
            grid.SetPadding(padding);
            content.LayOut();
        }
        view.ScrollTo(std::min(wanted, std::floor(view.MaxOffset() / pitch + 0.001f) * pitch));
        return;
    }
    view.ScrollTo(wanted);
}

}  // namespace Quarn::Pellando
