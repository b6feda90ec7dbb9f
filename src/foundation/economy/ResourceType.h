#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

enum class ResourceType { Life, Star, ExtraEnergy };
ENGINE_ENUM(ResourceType, Life, Star, ExtraEnergy);

}  // namespace Quarn::Pellando
