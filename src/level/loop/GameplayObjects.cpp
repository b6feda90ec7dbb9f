/*
 * Builds the helper objects of one level and hands them to a disposer that destroys them in
 * reverse order of creation.
 */
#include "level/loop/GameplayObjects.h"

#include "foundation/scenes/IsGameplayTutorialChecker.h"
#include "level/boosters/AutoMergeActivator.h"
#include "level/boosters/HintActivator.h"
#include "level/loop/FinalUnitSystemEnablers.h"
#include "level/tutorial/UiTutorialTimerToggler.h"

namespace Quarn::Pellando {

void GameplayObjectsDisposer::Dispose() {
    while (!disposables.empty()) {
        // Popping one at a time fixes the order, which clear() would not promise.
        disposables.pop_back();
    }
}

template <class T>
void GameplayObjectsCreator::Register() {
    disposer->RegisterObjectToDispose(container->Create<T>());
}

void GameplayObjectsCreator::Create() {
    Register<HintActivator>();
    Register<AutoMergeActivator>();
    Register<FinalUnitDestroySystemEnabler>();
    Register<FinalUnitStartMoveSystemEnabler>();
    if (isGameplayTutorialChecker->Check()) {
        return;
    }

    // The applier goes to its own storage, not to the disposer, so GameLevelClearState destroys it
    // separately.
    levelFailApplierStorage->Save(levelFailApplierFactory->Create());
    Register<UiTutorialTimerToggler>();
}

}  // namespace Quarn::Pellando
