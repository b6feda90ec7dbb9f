/*
 * Ties the level timer to the time offer: one subscription, made at initialization, leads each
 * time-up to the private handler.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class AdsLocalData;
class IPauseHandler;
class Timer;
struct AdsConfig;

/// When the time is up, holds the game and offers more.
class TimePurchaseChecker : public Engine::IInitializable {
public:
    // Until this has run, a time-up brings no offer.
    void Initialize() override;

private:
    void OnTimeUp();

    Engine::Injected<Timer> timer;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<AdsConfig> adsConfig;
    Engine::Injected<AdsLocalData> adsLocalData;
    Engine::Injected<Engine::SignalBus> signalBus;
    // A member, so that the subscription outlives the call that makes it.
    Engine::Subscription timeUp;
};

}  // namespace Quarn::Pellando
