#pragma once

#include "engine/core/Describe.h"

#include <cstdint>

namespace Quarn::Pellando {

/// The game has no banner unit.
enum class AdType : std::uint8_t { None = 0, Banner = 1, Interstitial = 2, Rewarded = 4 };
ENGINE_ENUM(AdType, None, Banner, Interstitial, Rewarded);

}  // namespace Quarn::Pellando
