/*
 * Measures how long the player has left the screen alone and asks for an interstitial once a
 * deadline in real time has passed. The optional deadline doubles as the on/off switch: setting it
 * goes with registering for late updates, and clearing it with leaving them. A displayed ad, a
 * lost focus or the Core state ends the wait. A hidden ad, a regained focus or a change of state
 * hands the decision to Follow.
 */
#include "device/ads/triggers/InactivityChecker.h"

#include "device/ads/showing/IAdsShower.h"
#include "engine/core/Clock.h"
#include "engine/host/Input.h"
#include "engine/inject/SignalBus.h"
#include "engine/services/IAds.h"
#include "foundation/configs/AdsConfigSrc.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/signals/ApplicationSignals.h"
#include "profile/state/UserStateTracker.h"

namespace Quarn::Pellando {

namespace {

// Spaces out the attempts after a refusal, which would otherwise repeat in every update: refused
// at 100.0, it tries again after 101.0.
constexpr double RetrySeconds = 1;

double Now() {
    return Engine::Clock::Current().RealTime();
}

}  // namespace

void InactivityChecker::Initialize() {
    Enable();
    // Rewarded ads count too, so no wait runs behind them. After either kind, the state at that
    // moment decides, and an ad closed during a level starts no wait.
    for (Engine::AdCallbacks* callbacks : {&ads->interstitial, &ads->rewarded}) {
        subscriptions += callbacks->Displayed.Subscribe(this, &InactivityChecker::Disable);
        subscriptions += callbacks->Hidden.Subscribe([this] { Follow(userStateTracker->CurrentState()); });
    }
    subscriptions += userStateTracker->AddListener([this](UserState, UserState to) { Follow(to); });
    subscriptions += signalBus->Subscribe<ApplicationFocusSignal>([this](const ApplicationFocusSignal& signal) {
        if (signal.hasFocus) {
            Follow(userStateTracker->CurrentState());
        } else {
            Disable();
        }
    });
}

void InactivityChecker::Enable() {
    if (!inactivityTimestamp) {
        inactivityTimestamp = FullWaitFromNow();
        updater->Register(*this);
    }
}

void InactivityChecker::Disable() {
    if (inactivityTimestamp) {
        inactivityTimestamp.reset();
        updater->Unregister(*this);
    }
}

void InactivityChecker::LateUpdateManually(float) {
    // The comparison below dereferences the deadline, which must not happen while there is none.
    if (!inactivityTimestamp) {
        return;
    }
    if (input->WasPointerPressed()) {
        inactivityTimestamp = FullWaitFromNow();
    } else if (Now() > *inactivityTimestamp) {
        const bool isShown = adsShower->TryShow(AdType::Interstitial, AdPlacement::Inactivity);
        inactivityTimestamp = isShown ? FullWaitFromNow() : Now() + RetrySeconds;
    }
}

// A state other than these two leaves a running wait running and a stopped one stopped.
void InactivityChecker::Follow(UserState state) {
    // Any window but the level's HUD counts as a menu, the pause window too: the ad handler keeps a paused level
    // paused behind the ad.
    if (state == UserState::Meta) {
        Enable();
    } else if (state == UserState::Core) {
        Disable();
    }
}

double InactivityChecker::FullWaitFromNow() const {
    // The interval is read anew for each deadline; one already set does not move.
    return Now() + configsRepository->Pull<AdsConfigSrc>()->interstitialInactivityInterval;
}

}  // namespace Quarn::Pellando
