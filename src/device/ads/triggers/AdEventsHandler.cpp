/*
 * Keeps the game paused and silent while a full-screen ad is on display, and restores it
 * afterwards. Interstitial and rewarded units share the same handlers. Showing an ad notes whether
 * the game was already paused, then pauses it and starts a routine that checks each frame that
 * time stays stopped. Hiding the ad stops that routine and resumes the game only if the pause was
 * the ad's own.
 */
#include "device/ads/triggers/AdEventsHandler.h"

#include "device/sound/players/AudioSuspender.h"
#include "engine/core/Clock.h"
#include "engine/inject/SignalBus.h"
#include "engine/services/IAds.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/ApplicationSignals.h"

namespace Quarn::Pellando {

namespace {

bool IsTimeRunning() {
    return Engine::Clock::Current().TimeScale() != 0;
}

}  // namespace

void AdEventsHandler::Initialize() {
    for (Engine::AdCallbacks* callbacks : {&ads->interstitial, &ads->rewarded}) {
        subscriptions += callbacks->Displayed.Subscribe(this, &AdEventsHandler::OnDisplayed);
        subscriptions += callbacks->Hidden.Subscribe(this, &AdEventsHandler::OnHidden);
    }
    // Regaining the focus in the middle of an ad mutes the sound again, in case it came back with
    // the focus.
    subscriptions += signalBus->Subscribe<ApplicationFocusSignal>([this](const ApplicationFocusSignal& signal) {
        if (signal.hasFocus && currentAdState == AdState::Displaying) {
            AudioSuspender::Mute(*audio);
        }
    });
}

void AdEventsHandler::OnDisplayed() {
    currentAdState = AdState::Displaying;
    // Must be read before Pause, which would otherwise make every game look paused already.
    isPaused = !IsTimeRunning();
    pauseHandler->Pause();
    AudioSuspender::Mute(*audio);
    keepingPaused = scheduler->Run(KeepPaused());
}

void AdEventsHandler::OnHidden() {
    currentAdState = AdState::Hidden;
    keepingPaused.Stop();
    // The flag is read and cleared in one step. A game that was paused before the ad stays paused
    // after it.
    if (!std::exchange(isPaused, false)) {
        pauseHandler->Resume();
    }
    AudioSuspender::UnMute(*audio);
}

// A restarted level loads behind its ad and resumes the game; its timer must not run until the player can see it.
Engine::Routine AdEventsHandler::KeepPaused() {
    while (true) {
        co_await Engine::NextFrame();
        if (IsTimeRunning()) {
            // Something resumed the game behind the ad, so the earlier pause no longer counts:
            // time is stopped again now, and OnHidden will let it run.
            isPaused = false;
            pauseHandler->Pause();
        }
    }
}

}  // namespace Quarn::Pellando
