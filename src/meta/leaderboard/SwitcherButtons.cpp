/*
 * Turns a click on a tab into a new choice followed by a signal, and recolours the tabs when that
 * signal comes.
 */
#include "meta/leaderboard/SwitcherButtons.h"

#include "engine/canvas/Image.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/WindowSignals.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(TypeButton);
ENGINE_COMPONENT(RegionButton);
ENGINE_COMPONENT(TypeButtonVisualiser);
ENGINE_COMPONENT(RegionButtonVisualiser);

void SwitcherButtonBase::Click() {
    // The choice must change first, because the lookup below uses it. The list is null if it has
    // not arrived.
    OnButtonClicked();
    signalBus->Fire(
        LeaderboardListChangeSignal{leaderboardContainer->GetLeaderboard(switcher->type, switcher->regionType)});
}

void ButtonPressedVisualiserBase::OnEnable() {
    // The handler takes no list, so a tab is recoloured even when the signal carries null.
    KeepWhileEnabled(signalBus->Subscribe<LeaderboardListChangeSignal>([this] { OnListChange(); }));
}

void ButtonPressedVisualiserBase::OnListChange() {
    buttonImage->SetColor(IsChosen() ? chosenColor : Engine::Color());
}

}  // namespace Quarn::Pellando
