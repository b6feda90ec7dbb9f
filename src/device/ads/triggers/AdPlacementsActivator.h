/*
 * Turns a level restart signal into a request for an interstitial, and drops the shower's answer,
 * so a refused ad is not asked for again until the next restart.
 */
#pragma once

#include "device/ads/showing/IAdsShower.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"

namespace Quarn::Pellando {

/// Asks for an interstitial when a level starts over.
class AdPlacementsActivator : public Engine::IInitializable {
public:
    void Initialize() override {
        restart = signalBus->Subscribe<LevelRestartSignal>(
            [this] { TriggerPlacement(AdType::Interstitial, AdPlacement::LevelRestart); });
    }

    // Public, so other code can ask for a placement without a signal.
    void TriggerPlacement(AdType type, AdPlacement placement) { adsShower->TryShow(type, placement); }

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<IAdsShower> adsShower;
    Engine::Subscription restart;
};

}  // namespace Quarn::Pellando
