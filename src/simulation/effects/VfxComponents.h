#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"

namespace Quarn::Pellando {

enum class VfxType;

/// Makes the entity a particle effect.
struct VfxComponent {
    VfxType type;
    Engine::Vec3 offset{0};
};

/// Asks for the merge effect to be attached to the unit.
struct MergeVfxPlayComponent {};

/// Asks for the hint effect to be attached to the unit.
struct HintVfxPlayComponent {};

/// Names the hint effect that is attached to the unit.
struct HintVfxPlayingComponent {
    Engine::Entity vfxEntity;
};

/// The entity is a hint effect.
struct HintVfxTag {};

}  // namespace Quarn::Pellando
