/*
 * Gives unsaved data another try at intervals, on a pause and on quitting. All three ways end in
 * `SaveUnsaved`, which covers the profile and the preferences.
 */
#include "foundation/runtime/UnsavedChangesSaver.h"

#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "foundation/signals/ApplicationSignals.h"
#include "velto/common/documents/Profile.h"

namespace Quarn::Pellando {

void UnsavedChangesSaver::Initialize() {
    updater->Register(*this);
    subscriptions += signalBus->Subscribe(this, &UnsavedChangesSaver::OnPause);
    subscriptions += signalBus->Subscribe<ApplicationQuitSignal>([this] { SaveUnsaved(); });
}

void UnsavedChangesSaver::Dispose() {
    updater->Unregister(*this);
}

void UnsavedChangesSaver::UpdateManually(float) {
    // Unscaled, so that the tries go on while game time stands still.
    sinceTry += Engine::UnscaledDeltaTime();
    if (sinceTry >= RetrySeconds) {
        // Reset before saving, so that a failed try waits the full interval again instead of
        // repeating every frame.
        sinceTry = 0;
        SaveUnsaved();
    }
}

void UnsavedChangesSaver::OnPause(const ApplicationPauseSignal& signal) {
    // The signal also comes on resuming, when there is no need to hurry.
    if (signal.isPause) {
        SaveUnsaved();
    }
}

void UnsavedChangesSaver::SaveUnsaved() {
    profile->SaveUnsaved();
    // Changes that were never saved are not ours to write: the preferences' owners save when they mean to.
    if (preferences->IsUnsaved()) {
        preferences->Save();
    }
}

}  // namespace Quarn::Pellando
