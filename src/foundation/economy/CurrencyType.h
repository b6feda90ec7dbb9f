#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// Coins are `Soft`.
ENGINE_DEFINE_ENUM(CurrencyType, Hard, Soft);

}  // namespace Quarn::Pellando
