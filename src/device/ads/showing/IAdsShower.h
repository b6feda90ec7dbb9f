#pragma once

#include "device/ads/AdType.h"
#include "foundation/ads/AdPlacement.h"

namespace Quarn::Pellando {

/// The one way to ask for an ad. It ignores the limits of rewarded placements: see `AdsAvailabilityChecker`.
class IAdsShower {
public:
    virtual ~IAdsShower() = default;

    /// True when a unit was told to show.
    virtual bool TryShow(AdType type, AdPlacement placement) = 0;
};

}  // namespace Quarn::Pellando
