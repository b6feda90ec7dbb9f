/*
 * A map card that joins the content it shows to a state machine that picks its panel. The filler
 * hands it a config and then a state, and a tap goes back to that filler with the card's location
 * type.
 */
#pragma once

#include "engine/scene/Component.h"
#include "ui/windows/locations/map/MapItemConfig.h"
#include "ui/windows/locations/map/MapItemStateMachine.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

class MapContentFiller;
class ProgressBar;

/// One location's card on the map.
class MapItem : public Engine::Component {
public:
    void FillContent(const MapItemConfig& config, MapContentFiller& owner);

    void SetAsOpen();
    void SetAsInProgress(float builtFraction);
    // The state machine starts in this state, so a new card looks locked without the call.
    void SetAsClose() { mapItemStateMachine.SetState<CloseState>(); }

    void ShowLocation();

private:
    void Awake() override;

    Engine::Handle<Engine::Object> donePanel;
    Engine::Handle<Engine::Object> progressPanel;
    Engine::Handle<Engine::Object> lockImage;
    Engine::Handle<Engine::Text> header;
    Engine::Handle<Engine::Image> picture;
    Engine::Handle<ProgressBar> progress;  // the bar that says its share in percent

    Engine::Handle<MapContentFiller> filler;
    MapItemStateMachine mapItemStateMachine;
    // Kept from the config until SetAsOpen puts it on the picture.
    std::string finish;
    // While it is None, ShowLocation does nothing.
    LocationType locationType = LocationType::None;

    ENGINE_FIELDS(MapItem, (Engine::Component), donePanel, progressPanel, lockImage, header, picture, progress,
                  ShowLocation);
};

}  // namespace Quarn::Pellando
