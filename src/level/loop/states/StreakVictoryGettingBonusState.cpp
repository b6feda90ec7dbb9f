/*
 * Brackets the time in which a shaker is shown: entering creates it, disables UI input and fires
 * the selection signal with false, and leaving takes all three back.
 */
#include "level/loop/states/StreakVictoryGettingBonusState.h"

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "foundation/input/UiInputToggler.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/automerge/StreakVictoryConfig.h"

namespace Quarn::Pellando {

void StreakVictoryGettingBonusState::Enter() {
    // The parent of the created object is kept, so that placing and destroying act on the whole
    // hierarchy.
    shakerRoot = shakerFactory->Create(Engine::Template(streakVictoryConfig->shakerPrefab)).GetObject().Parent();
    shakerRoot->SetPosition(streakVictoryConfig->spawnPosition);
    uiInputToggler->Disable();
    signalBus->Fire(UnitSelectionSetSignal{false});
    sounds->Play(SoundEventType::m3_booster_shaker);
}

void StreakVictoryGettingBonusState::Exit() {
    // The handle tests false once its object is gone, so a shaker that went earlier is skipped.
    if (shakerRoot) {
        shakerRoot->Destroy();
    }
    uiInputToggler->Enable();
    signalBus->Fire(UnitSelectionSetSignal{true});
}

}  // namespace Quarn::Pellando
