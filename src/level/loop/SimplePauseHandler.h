#pragma once

#include "engine/inject/Injected.h"
#include "foundation/runtime/IPauseHandler.h"

namespace Engine {
class SignalBus;
class World;
}  // namespace Engine

namespace Quarn::Pellando {

/// Pauses by stopping game time and the picking of units.
class SimplePauseHandler : public IPauseHandler {
public:
    void Pause() override;
    void Resume() override;

private:
    void SetPicking(bool on);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::World> world;
};

}  // namespace Quarn::Pellando
