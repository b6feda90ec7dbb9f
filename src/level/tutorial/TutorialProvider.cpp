/*
 * Turns tutorial signals into stored flags and the flags into active queues. Both signals end in
 * the same commit, which writes the flags, saves them and then refreshes every registered queue.
 */
#include "level/tutorial/TutorialProvider.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/TutorialSignals.h"
#include "level/tutorial/TutorialQueue.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/progress/TutorialProgressData.h"

namespace Quarn::Pellando {

void TutorialProvider::Awake() {
    Keep(signalBus->Subscribe(this, &TutorialProvider::OnNeedTutorial));
    Keep(signalBus->Subscribe(this, &TutorialProvider::OnCompleteTutorial));
}

void TutorialProvider::AddQueue(TutorialQueue& queue) {
    // An existing entry is kept, and the failed insertion becomes the exception. Adding does not
    // switch the queue on or off; `Refresh` does that.
    if (!queues.emplace(queue.TutorialType(), queue).second) {
        throw std::invalid_argument("A second tutorial queue of type " + Engine::EnumName(queue.TutorialType()));
    }
}

void TutorialProvider::Refresh() {
    for (const auto& [type, queue] : queues) {
        const TutorialData* record = tutorialProgressData->TryGetValue(type);
        // A type with no record yet counts as not due. Switching a queue on makes it begin again
        // at its first step.
        queue->SetActive(record && record->needToShow);
    }
}

void TutorialProvider::OnNeedTutorial(const NeedTutorialSignal& signal) {
    Engine::Log::Info("<color=yellow>Need tutorial: {0}</color>", Engine::EnumName(signal.tutorialType));
    Commit(signal.tutorialType, false);
}

void TutorialProvider::OnCompleteTutorial(const CompleteTutorialSignal& signal) {
    Engine::Log::Info("<color=green>Complete tutorial: {0}</color>", Engine::EnumName(signal.tutorialType));
    Commit(signal.tutorialType, true);
}

void TutorialProvider::Commit(TutorialTypes type, bool isComplete) {
    // The two flags are always written as opposites: a request gives due and not complete, a
    // completion the reverse.
    tutorialProgressData->SetNeedToShowValue(type, !isComplete);
    tutorialProgressData->SetWasCompleteValue(type, isComplete);
    progressSaver->CommitChanges(*tutorialProgressData);
    Refresh();
}

}  // namespace Quarn::Pellando
