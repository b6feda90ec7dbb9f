#include "level/loop/GameStateMachine.h"

#include "level/loop/LevelAttempt.h"
#include "level/loop/states/GameLevelClearState.h"
#include "level/loop/states/GameLevelSpawnState.h"
#include "level/loop/states/GameMetaIdleState.h"
#include "level/loop/states/GamePlayingState.h"
#include "level/loop/states/StreakVictoryGettingBonusState.h"

namespace Quarn::Pellando {

void GameStateMachine::Initialize() {
    const auto add = [this]<class... States>() { (AddState<States>(container->Create<States>(*this)), ...); };
    add.operator()<GameIdleState, GameLevelClearState, GameLevelSpawnState, StreakVictoryGettingBonusState,
                   GamePlayingState, GameMetaIdleState>();
    StateMachine::Initialize(*TryGetState<GameIdleState>());
}

void GameStateMachine::ApplyPreboostersOrPlay() {
    SetState<GamePlayingState>();
}

}  // namespace Quarn::Pellando
