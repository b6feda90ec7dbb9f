#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// Coins are `Soft`.
enum class CurrencyType { Hard, Soft };
ENGINE_ENUM(CurrencyType, Hard, Soft);

}  // namespace Quarn::Pellando
