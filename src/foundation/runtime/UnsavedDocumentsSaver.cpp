/*
 * Retries the profile's failed document writes on a timer driven by the updater, and also at once
 * when the game pauses or quits.
 */
#include "foundation/runtime/UnsavedDocumentsSaver.h"

#include "engine/core/Clock.h"
#include "foundation/common/documents/Profile.h"
#include "foundation/signals/ApplicationSignals.h"

namespace Quarn::Pellando {

void UnsavedDocumentsSaver::Initialize() {
    updater->Register(*this);
    subscriptions += signalBus->Subscribe(this, &UnsavedDocumentsSaver::OnPause);
    subscriptions += signalBus->Subscribe<ApplicationQuitSignal>([this] { profile->SaveUnsaved(); });
}

void UnsavedDocumentsSaver::Dispose() {
    updater->Unregister(*this);
}

void UnsavedDocumentsSaver::UpdateManually(float) {
    // Unscaled time keeps the retries coming while game time is slowed or stopped, so the
    // parameter goes unused.
    sinceTry += Engine::UnscaledDeltaTime();
    if (sinceTry >= RetrySeconds) {
        sinceTry = 0;
        profile->SaveUnsaved();
    }
}

void UnsavedDocumentsSaver::OnPause(const ApplicationPauseSignal& signal) {
    if (signal.isPause) {
        profile->SaveUnsaved();
    }
}

}  // namespace Quarn::Pellando
