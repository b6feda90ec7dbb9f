/*
 * Follows two signals to keep the current state, which counts as the menu until the first level
 * load arrives.
 */
#include "device/sound/loops/GameStateInfo.h"

#include "foundation/signals/LevelSignals.h"
#include "simulation/levels/LevelLoadSignal.h"

namespace Quarn::Pellando {

void GameStateInfo::Initialize() {
    subscriptions += signalBus->Subscribe<GoToMetaSignal>([this] { currentState = State::Meta; });
    subscriptions += signalBus->Subscribe<LevelLoadSignal>([this] { currentState = State::Core; });
}

}  // namespace Quarn::Pellando
