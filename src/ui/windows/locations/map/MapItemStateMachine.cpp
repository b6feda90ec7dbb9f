/*
 * Entering a state shows its panel and leaving it hides the panel again; the closed state greys
 * the card's graphics for the same span.
 */
#include "ui/windows/locations/map/MapItemStateMachine.h"

#include "engine/canvas/Graphic.h"

namespace Quarn::Pellando {

void MapItemState::Show(bool shown) {
    panel->SetActive(shown);
}

void CloseState::Show(bool shown) {
    MapItemState::Show(shown);
    for (const auto& graphic : greyscale) {
        graphic->SetGrey(shown);
    }
}

void MapItemStateMachine::Initialize(const MapItemDTO& card) {
    AddState<CloseState>(std::make_unique<CloseState>(card));
    AddState<OpenState>(std::make_unique<OpenState>(card.donePanel));
    AddState<InProgressState>(std::make_unique<InProgressState>(card.progressPanel));
    // Comes last, because the start state is looked up among those just added.
    StateMachine::Initialize(*TryGetState<CloseState>());
}

}  // namespace Quarn::Pellando
