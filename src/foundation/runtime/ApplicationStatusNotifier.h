#pragma once

#include "engine/host/Application.h"
#include "engine/inject/SignalBus.h"
#include "velto/common/AppService.h"

namespace Quarn::Pellando {

/// Turns the application's pause, focus and quit into signals.
class ApplicationStatusNotifier : public Engine::Component,
                                  public Velto::Common::AppService<ApplicationStatusNotifier> {
    void Awake() override;

    Engine::Injected<Engine::Application> application;
    Engine::Injected<Engine::SignalBus> signalBus;

    ENGINE_FIELDS(ApplicationStatusNotifier, (Engine::Component));
};

}  // namespace Quarn::Pellando
