/*
 * Spends the chosen pre-boosters on entry and starts applying those that were really spent.
 */
#include "level/loop/states/GameApplyPreboostersState.h"

#include "foundation/signals/BoosterSignals.h"
#include "level/preboosters/ChosenPreboostersStorage.h"
#include "level/preboosters/PreboosterApplyingChecker.h"
#include "level/preboosters/PreboosterUserQuantitySpender.h"

namespace Quarn::Pellando {

void GameApplyPreboostersState::Enter() {
    const std::vector<GameHelper> spent = spender->SpendAndReturnActivated(storageCreator->Chosen());
    if (spent.empty()) {
        // With nothing spent there is no scheduler to wait for, so completion is reported here,
        // and CoreGameLoop moves on to play.
        signalBus->Fire<AllPreboostersAppliedSignal>();
    } else {
        checker->Init(spent);
        scheduler = schedulerFactory->Create(spent);
    }
    signalBus->Fire(AfterPreboostersApplyingSignal{spent});
}

}  // namespace Quarn::Pellando
