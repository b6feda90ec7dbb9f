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
    void Dispose() override {
        isDestroyed = true;  // the removal waits for the end of a pass that is under way
        updater->Unregister(*this);
    }
    void UpdateManually(float deltaTime) override;
    bool IsDestroyed() const override { return isDestroyed; }

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Velto::Common::IUpdater<IRegularUpdatable>> updater;
    int count = Samples;
    double totalTime = 0;
    bool isDestroyed = false;
};

}  // namespace Quarn::Pellando
