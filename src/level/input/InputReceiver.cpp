/*
 * Creates the input machine and ties its updates to the pause and resume signals, which are heard
 * while the component is enabled.
 */
#include "level/input/InputReceiver.h"

#include "foundation/signals/LevelSignals.h"
#include "level/input/InputStates.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(InputReceiver);

void InputReceiver::Awake() {
    machine = machineFactory->Create();
    machine->Initialize();
}

void InputReceiver::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<PauseGameSignal>(this, &InputReceiver::StopUpdates));
    KeepWhileEnabled(signalBus->Subscribe<ResumeGameSignal>(this, &InputReceiver::StartUpdates));
}

void InputReceiver::StopUpdates() {
    // Going idle drops a press in progress, so it is not carried on after the pause.
    machine->SetState<PointerIdleState>();
    updater->Unregister(*this);
}

}  // namespace Quarn::Pellando
