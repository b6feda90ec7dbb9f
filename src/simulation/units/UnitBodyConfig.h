#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// The size and the physical behaviour of every unit.
struct UnitBodyConfig {
    // Models are about one world unit across. The squares around a level's units add up to this share of the area in
    // BoardConfig, so fewer units are larger.
    float boardShare = 0;
    float maxScale = 1;
    float growthPerGrade = 1;  // a merged unit is this much larger than its parts, up to maxScale

    std::uint32_t category = 0;  // physics category bits
    float friction = 0;
    float restitution = 0;
    float gravityFactor = 1;
    float linearDrag = 0;  // per second
    float angularDrag = 0;

    ENGINE_FIELDS(UnitBodyConfig, (), boardShare, maxScale, growthPerGrade, category, friction, restitution,
                  gravityFactor, linearDrag, angularDrag);
};

}  // namespace Quarn::Pellando
