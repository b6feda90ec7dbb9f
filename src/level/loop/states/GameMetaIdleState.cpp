#include "level/loop/states/GameMetaIdleState.h"

#include "foundation/configs/UpdateAvailabilityReactor.h"
#include "foundation/signals/WindowSignals.h"
#include "level/loop/IPauseHandler.h"
#include "ui/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

void GameMetaIdleState::Enter() {
    signalBus->Fire(OnWindowShowSignal{"main_menu", "trigger"});
    updateAvailabilityReactor->Check();
    pauseHandler->Resume();
}

void GameMetaIdleState::Exit() {}

}  // namespace Quarn::Pellando
