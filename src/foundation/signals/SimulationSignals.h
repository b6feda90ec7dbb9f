#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"

namespace Quarn::Pellando {

/// In world units.
struct BoardSizeSignal {
    float width = 0;
    float height = 0;
};

/// The screen took another shape during a scene, and the board's size, the drag bounds and the spawn bounds
/// have been fitted to it again.
struct PlayAreaChangedSignal {};

/// Asks for one unit of a rank.
struct UnitSpawnSignal {
    int rankID = 0;
    Engine::Vec3 position{0};
};

struct UnitsRandomSpawnSignal {};

struct UnitEntityInstantiateSignal {
    Engine::Entity entity;
    Engine::Vec3 position{0};
};

/// The first unit of a level has landed.
struct UnitsFirstTouchGroundSignal {};

/// Fired once for every unit.
struct SingleUnitFirstTouchGroundSignal {};

struct UnitSelectionSetSignal {
    bool isEnabled = false;
};

struct UnitDragStartSignal {};
struct UnitDragEndSignal {};

struct UnitsMergeSignal {
    static constexpr bool TriggersSound = true;

    int rankID = 0;  // of the unit that came of it
    Engine::Vec3 position{0};
    bool fromAutoMerge = false;
};

// An auto-merge has begun, by what caused it.
struct AutoMergeShakerSignal {};
struct AutoMergePreboosterSignal {};
struct AutoMergeBoosterSignal {};

struct HintUsedSignal {};
struct OnHintCleanUpSignal {};

// The level-complete window flies the final unit in, then removes it.
struct FinalUnitStartMoveSignal {};
struct FinalUnitDestroySignal {};

struct FinalUnitStartMoveSoundSignal {
    static constexpr bool TriggersSound = true;
};

}  // namespace Quarn::Pellando
