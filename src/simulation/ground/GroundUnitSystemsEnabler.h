#pragma once

#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"

namespace Quarn::Pellando {

/// Switches the watch for first landings on again for every level.
class GroundUnitSystemsEnabler : public Engine::Component {
    void OnEnable() override;

    Engine::Injected<Engine::World> world;
    Engine::Injected<Engine::SignalBus> signalBus;

    ENGINE_FIELDS(GroundUnitSystemsEnabler, (Engine::Component));
};

}  // namespace Quarn::Pellando
