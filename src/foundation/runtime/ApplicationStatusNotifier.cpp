/*
 * Subscribes to the application's events in `Awake` and passes them on through the signal bus.
 */
#include "foundation/runtime/ApplicationStatusNotifier.h"

#include "foundation/signals/ApplicationSignals.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(ApplicationStatusNotifier);

void ApplicationStatusNotifier::Awake() {
    Keep(application->PauseChanged.Subscribe([this](bool isPause) {
        // Pausing and resuming both send these two signals with the same flag, so listeners hear
        // of the pause before the soft lock.
        signalBus->Fire(ApplicationPauseSignal{isPause});
        signalBus->Fire(AppSoftLockedSignal{isPause});
    }));
    Keep(application->FocusChanged.Subscribe(
        [this](bool hasFocus) { signalBus->Fire(ApplicationFocusSignal{hasFocus}); }));
    Keep(application->Quitting.Subscribe([this] { signalBus->Fire<ApplicationQuitSignal>(); }));
}

}  // namespace Quarn::Pellando
