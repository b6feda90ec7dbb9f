#pragma once

#include "engine/ecs/System.h"
#include "engine/physics/Body.h"
#include "simulation/merge/MergeClaim.h"
#include "simulation/merge/MergeComponents.h"
#include "simulation/units/UnitComponents.h"

// While its merge window is open, a unit attracts its twins and merges with the first one it touches.
namespace Quarn::Pellando {

struct InputDragConfig;

/// Opens the merge window of the units that ask for it.
class EnableMergeEffectSystem : public Engine::System {
    void OnUpdate() override;

    Engine::Injected<InputDragConfig> inputDragConfig;
    Query<UnitComponentData, EnableMergeEffectComponent> requests{*this};
};

/// Counts merge windows down and closes them.
class DisableMergeEffectSystem : public Engine::System {
    void OnUpdate() override;

    Query<DisableMergeEffectComponent> countdowns{*this};
};

/// Pulls units toward a nearby twin whose window is open.
class UnitAttractorSystem : public Engine::System {
    void OnUpdate() override;

    Query<UnitAttractorComponentData, Engine::Pose> attractors{*this, Engine::Without<MergingTag>()};
};

}  // namespace Quarn::Pellando
