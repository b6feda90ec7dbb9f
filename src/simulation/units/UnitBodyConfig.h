#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// The size and the physical behaviour of every unit.
struct UnitBodyConfig {
    // Models are about one world unit across. A level's units share `floorArea`, so fewer of them are larger.
    float floorArea = 0;
    float maxScale = 1;
    float growthPerGrade = 1;  // a merged unit is this much larger than its parts, up to maxScale

    std::uint32_t category = 0;  // physics category bits
    float friction = 0;
    float restitution = 0;
    float gravityFactor = 1;
    float linearDrag = 0;  // per second
    float angularDrag = 0;

    ENGINE_FIELDS(UnitBodyConfig, (), floorArea, maxScale, growthPerGrade, category, friction, restitution,
                  gravityFactor, linearDrag, angularDrag);
};

}  // namespace Quarn::Pellando
