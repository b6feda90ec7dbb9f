#pragma once

#include "engine/scene/Component.h"
#include "foundation/tutorial/TutorialTypes.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class TutorialProgressData;
class TutorialQueue;
class UserProfileDataSaver;
struct CompleteTutorialSignal;
struct NeedTutorialSignal;

/// Keeps the tutorials' flags, and has exactly the queues of those that are due switched on.
class TutorialProvider : public Engine::Component {
public:
    /// Throws for a second queue of one type.
    void AddQueue(TutorialQueue& queue);
    void Refresh();

private:
    void Awake() override;
    void OnNeedTutorial(const NeedTutorialSignal& signal);
    void OnCompleteTutorial(const CompleteTutorialSignal& signal);
    void Commit(TutorialTypes type, bool isComplete);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<TutorialProgressData> tutorialProgressData;
    Engine::Injected<UserProfileDataSaver> progressSaver;
    std::map<TutorialTypes, Engine::Handle<TutorialQueue>> queues;

    ENGINE_FIELDS(TutorialProvider, (Engine::Component));
};

}  // namespace Quarn::Pellando
