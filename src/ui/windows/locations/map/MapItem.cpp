/*
 * Each card is filled once and then given a look. FillContent keeps the finish picture aside, so
 * it has to run before SetAsOpen, which swaps that picture in. Which panel shows is left to the
 * state machine, which needs the states that Awake gives it.
 */
#include "ui/windows/locations/map/MapItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/windows/locations/ProgressBar.h"
#include "ui/windows/locations/map/MapContentFiller.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(MapItem);

void MapItem::Awake() {
    const auto images = GetObject().GetComponentsInChildren<Engine::Image>();
    // The images are gathered once, here, so one added to the card later would not turn grey.
    mapItemStateMachine.Initialize({{images.begin(), images.end()}, donePanel, progressPanel, lockImage});
}

void MapItem::FillContent(const MapItemConfig& config, MapContentFiller& owner) {
    filler = owner;
    locationType = config.locationType;
    finish = config.finishImage;
    header->SetText(config.locationName);
    picture->SetSprite(config.locationImage);
}

void MapItem::SetAsOpen() {
    mapItemStateMachine.SetState<OpenState>();
    picture->SetSprite(finish);
}

void MapItem::SetAsInProgress(float builtFraction) {
    mapItemStateMachine.SetState<InProgressState>();
    progress->SetProgressImmediate(builtFraction);
}

void MapItem::ShowLocation() {
    if (locationType != LocationType::None) {  // the coming-soon card has no place to show
        filler->ShowLocationWindow(locationType);
    }
}

}  // namespace Quarn::Pellando
