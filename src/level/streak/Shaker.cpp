/*
 * Runs the streak bonus as a timed sequence: it publishes where merged units appear, signals the
 * merge, signals completion and then removes itself. Meanwhile its drawing follows the object's
 * place in the world.
 */
#include "level/streak/Shaker.h"

#include "engine/canvas/SkeletonGraphic.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/Camera.h"
#include "foundation/signals/BoosterSignals.h"
#include "profile/progress/LevelProgressData.h"
#include "simulation/automerge/StreakVictoryConfig.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(Shaker);

void Shaker::Awake() {
    // Skins are named by number from "1", so step 0 borrows the first.
    skeletonAnimation->SetSkin(std::to_string(std::max(1, levelProgressData->StreakStep())));
    skeletonAnimation->Restart();
}

void Shaker::LateUpdate() {
    const Engine::Vec2 onScreen = camera->WorldToScreenPoint(GetObject().Position());
    skeletonAnimation->GetObject().SetPosition({onScreen, 0});
}

Engine::Routine Shaker::Perform() {
    co_await Engine::Seconds(setMergeObjectFirstPosition);
    // Stored before the merge signal, so that its listeners find the spot already set.
    streakVictoryConfig->mergeObjectFirstPosition = mergeObjectFirstPosition->Position();
    co_await Engine::Seconds(startMerge);
    signalBus->Fire<StreakVictoryStartMergeSignal>();
    co_await Engine::Seconds(complete);
    signalBus->Fire<StreakVictoryCompleteSignal>();
    GetObject().Destroy();
}

}  // namespace Quarn::Pellando
