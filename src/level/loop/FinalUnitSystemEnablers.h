#pragma once

#include "engine/inject/SignalBus.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/finalunit/FinalUnitSystems.h"

namespace Quarn::Pellando {

/// Keeps a system switched off from a level's spawn until the level-complete window calls for it.
template <class System, class Signal>
class SystemEnabler {
public:
    SystemEnabler() { system->SetEnabled(false); }

private:
    Engine::Injected<System> system;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Subscription call = signalBus->template Subscribe<Signal>([this] { system->SetEnabled(true); });
};

using FinalUnitDestroySystemEnabler = SystemEnabler<FinalUnitDestroySystem, FinalUnitDestroySignal>;
using FinalUnitStartMoveSystemEnabler = SystemEnabler<FinalUnitStartMoveSystem, FinalUnitStartMoveSignal>;

}  // namespace Quarn::Pellando
