#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"
#include "velto/common/updates/IUpdater.h"

namespace Quarn::Pellando {

/// Fires `FpsSignal` with the average frame rate of every `Samples` frames.
class FpsCounter : public Velto::Common::IRegularUpdatable, public Engine::IInitializable, public Engine::IDisposable {
public:
    static constexpr int Samples = 60;

    void Initialize() override { updater->Register(*this); }
    void Dispose() override { updater->Unregister(*this); }
    void UpdateManually(float deltaTime) override;

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Velto::Common::IUpdater<IRegularUpdatable>> updater;
    int count = Samples;
    double totalTime = 0;
};

}  // namespace Quarn::Pellando
