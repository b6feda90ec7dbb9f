#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"

namespace Quarn::Pellando {

/// Asks for the unit's merge window to be opened for this many seconds.
struct EnableMergeEffectComponent {
    float duration = 0;
};

/// The countdown of a merge window. At 0 the window closes, unless the unit is dragged.
struct DisableMergeEffectComponent {
    float remainingTime = 0;
};

/// The unit pulls others of its rank toward itself.
struct UnitAttractorComponentData {
    int rankID = 0;
    float force = 0;
    float radius = 0;
};

/// Two units that have touched and wait for their turn to merge. On an entity of its own.
struct OrderedMergeUnit {
    int nextRankID = 0;
    Engine::Entity entityA;
    Engine::Entity entityB;
};

/// A unit that is about to appear as the result of a merge. On an entity of its own.
struct MergedUnitComponent {
    float inTime = 0;  // seconds
    int nextRankID = 0;
    Engine::Vec3 position{0};
    Engine::Quat rotation = Engine::NoRotation;
    bool dragSource = false;  // one of the two units was being dragged
};

/// A merge that has happened and is still to be announced. On an entity of its own.
struct MergeEventComponent {
    int rankID = 0;
    Engine::Vec3 position{0};
    bool fromAutoMerge = false;
};

}  // namespace Quarn::Pellando
