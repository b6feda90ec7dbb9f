#include "engine/host/Application.h"
#include "engine/scene/Component.h"
#include "profile/lives/LivesRecoverer.h"

namespace Quarn::Pellando {

/// Stops the life timer while the application is paused, and has it catch up afterwards.
class LiveRecoverPauseHandler : public Engine::Component {
    void OnEnable() override {
        KeepWhileEnabled(application->PauseChanged.Subscribe(
            [this](bool paused) { paused ? livesRecoverer->StopRecover(true) : livesRecoverer->Init(); }));
    }

    Engine::Injected<Engine::Application> application;
    Engine::Injected<LivesRecoverer> livesRecoverer;

    ENGINE_FIELDS(LiveRecoverPauseHandler, (Engine::Component));
};

ENGINE_COMPONENT(LiveRecoverPauseHandler);

}  // namespace Quarn::Pellando
