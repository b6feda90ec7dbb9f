/*
 * Goes through the helpers at each level change and sends one tutorial request for each that is
 * unlocked and not yet taught.
 */
#include "level/tutorial/TutorialLevelDataChecker.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/TutorialSignals.h"
#include "level/boosters/BoostersLockConfig.h"
#include "level/tutorial/BoosterTutorialMap.h"
#include "profile/progress/LevelProgressData.h"
#include "profile/progress/TutorialProgressData.h"

namespace Quarn::Pellando {

void TutorialLevelDataChecker::Start() {
    Keep(levelProgressData->currentLevel.AddListener(this, &TutorialLevelDataChecker::Check));
}

void TutorialLevelDataChecker::Check(int, int newLevel) {
    using enum GameHelper;
    // Each helper listed here needs an entry in `BoosterTutorialMap`, or the lookup throws.
    for (const GameHelper helper : {AddTime, Magnet, PairAutoMerge, Hint, Freeze}) {
        const TutorialTypes tutorial = BoosterTutorialMap::GetTutorial(helper);
        // The completion test matters, because `TutorialProvider` answers a request by clearing
        // the completed flag.
        if (!boostersLockConfig->IsLocked(helper, newLevel) && !tutorialProgressData->IsCompleted(tutorial)) {
            signalBus->Fire(NeedTutorialSignal{tutorial});
        }
    }
}

}  // namespace Quarn::Pellando
