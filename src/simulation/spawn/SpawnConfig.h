#pragma once

#include "simulation/board/Bounds.h"

namespace Quarn::Pellando {

/// How the board and its units come in.
struct SpawnConfig {
    Bounds spawnBounds;  // PlayAreaSetter sets its size
    Engine::Vec3 boardHidePosition{0};
    float boardShowDuration = 0;  // seconds

    // Fresh units overlap; this cap on their velocity keeps them from bursting apart.
    float fatigueDuration = 0;  // seconds
    Engine::Vec3 fatigueVelocity{0};

    ENGINE_FIELDS(SpawnConfig, (), spawnBounds, boardHidePosition, boardShowDuration, fatigueDuration, fatigueVelocity);
};

}  // namespace Quarn::Pellando
