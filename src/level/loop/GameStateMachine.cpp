/*
 * Fills the state machine with its states, starts it in the idle one, and decides whether a level
 * goes through the pre-booster state or straight to play. That decision is reached from the spawn
 * state when there is no streak, and from CoreGameLoop once the streak bonus is complete.
 */
#include "level/loop/GameStateMachine.h"

#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "level/loop/states/GameApplyPreboostersState.h"
#include "level/loop/states/GameLevelClearState.h"
#include "level/loop/states/GameLevelSpawnState.h"
#include "level/loop/states/GameMetaIdleState.h"
#include "level/loop/states/GamePlayingState.h"
#include "level/loop/states/StreakVictoryGettingBonusState.h"
#include "level/preboosters/ChosenPreboostersStorage.h"
#include "level/preboosters/PreboosterUserQuantitySpender.h"
#include "level/results/LevelEnd.h"

namespace Quarn::Pellando {

void GameStateMachine::Initialize() {
    // Each state receives a reference to this machine, so the machine must stay at its address
    // while they live.
    const auto add = [this]<class... States>() { (AddState<States>(container->Create<States>(*this)), ...); };
    add.operator()<GameIdleState, GameLevelClearState, GameLevelSpawnState, GameApplyPreboostersState,
                   StreakVictoryGettingBonusState, GamePlayingState, GameMetaIdleState>();
    // The lookup result is dereferenced unchecked, so GameIdleState has to be added first.
    StateMachine::Initialize(*TryGetState<GameIdleState>());
}

void GameStateMachine::ApplyPreboostersOrPlay() {
    // A level that the shaker has won keeps the player's pre-boosters unspent.
    if (!levelEnd->IsOver() &&
        preboosterUserQuantitySpender->CheckActivateAtLeastOne(chosenPreboostersStorageCreator->Chosen())) {
        // Listeners are told before the state's Enter spends anything.
        signalBus->Fire<PreboostersStartApplyingSignal>();
        SetState<GameApplyPreboostersState>();
    } else {
        SetState<GamePlayingState>();
    }
}

}  // namespace Quarn::Pellando
