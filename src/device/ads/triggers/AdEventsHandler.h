#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Engine {
class Audio;
class IAds;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

class IPauseHandler;

enum class AdState { Hidden, Displaying };

/// Holds the game still and silent while an ad is on the screen.
class AdEventsHandler : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void OnDisplayed();
    void OnHidden();
    Engine::Routine KeepPaused();

    Engine::Injected<Engine::IAds> ads;
    Engine::Injected<Engine::Audio> audio;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    AdState currentAdState = AdState::Hidden;
    bool isPaused = false;  // the game would stand still without the ad, too
    Engine::RunningRoutine keepingPaused;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
