/*
 * Names the resources that a `ResourceRewardPart` can hand out.
 */
#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(ResourceType, Life, Star, ExtraEnergy);

}  // namespace Quarn::Pellando
