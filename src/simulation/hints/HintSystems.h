#pragma once

#include "engine/ecs/System.h"
#include "engine/inject/SignalBus.h"
#include "simulation/effects/VfxComponents.h"
#include "simulation/hints/Pairs.h"

namespace Quarn::Pellando {

/// The unit belongs to the hinted pair.
struct HintComponent {};

/// The entity is drawn with an outline because of a hint.
struct HintOutlineComponent {};

/// While switched on, keeps one pair of twins outlined. It starts switched off.
class HintSystem : public Engine::System {
    void OnCreate() override { SetEnabled(false); }
    void OnUpdate() override;

    Engine::Injected<Engine::SignalBus> signalBus;
    Query<> paired{*this, Engine::With<PairComponent>()};
};

/// While switched on, takes every trace of a hint away.
class HintCleanupSystem : public Engine::System {
    void OnUpdate() override;

    Engine::Injected<Engine::SignalBus> signalBus;
    Query<> hinted{*this, Engine::With<HintComponent>()};
    Query<> outlined{*this, Engine::With<HintOutlineComponent>()};
    Query<> effects{*this, Engine::With<HintVfxTag>()};
};

}  // namespace Quarn::Pellando
