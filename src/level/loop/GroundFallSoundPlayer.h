#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/SimulationSignals.h"

namespace Quarn::Pellando {

/// A switchable listener for landing units. It is silent: GameplaySoundHandler plays their thud.
class GroundFallSoundPlayer {
public:
    void Enable() {
        landings = signalBus->Subscribe<SingleUnitFirstTouchGroundSignal>([] {});
    }
    void Disable() { landings.Reset(); }

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Subscription landings;
};

}  // namespace Quarn::Pellando
