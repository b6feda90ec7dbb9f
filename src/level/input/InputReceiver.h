/*
 * Connects the input state machine to the shared updater: while registered there, each regular
 * update is passed on to the machine. Pausing unregisters the component and resuming registers it
 * again.
 */
#pragma once

#include "engine/inject/SignalBus.h"
#include "level/input/MoveInputStateMachine.h"
#include "velto/common/updates/UpdatableComponent.h"

namespace Quarn::Pellando {

/// Runs the scene's input state machine, except during a pause.
class InputReceiver : public Velto::Common::UpdatableComponent, public Velto::Common::IRegularUpdatable {
public:
    void UpdateManually(float) override { machine->Update(); }

private:
    void Awake() override;
    void OnEnable() override;
    // Updates use the machine made in Awake, so registration must not come before that.
    void Start() override { StartUpdates(); }
    void StartUpdates() { updater->Register(*this); }
    void StopUpdates();

    Engine::Injected<MoveInputStateMachine::Factory> machineFactory;
    Engine::Injected<Velto::Common::IUpdater<Velto::Common::IRegularUpdatable>> updater;
    Engine::Injected<Engine::SignalBus> signalBus;
    std::unique_ptr<InputStateMachine> machine;

    ENGINE_FIELDS(InputReceiver, (Velto::Common::UpdatableComponent));
};

}  // namespace Quarn::Pellando
