#pragma once

#include "device/ads/AdType.h"
#include "engine/inject/Injected.h"
#include "foundation/ads/AdPlacement.h"

namespace Quarn::Pellando {

struct AdsConfig;
class AdsLocalData;
class AdUnitContainer;
class ConfigsRepository;
class UserServerProfileData;

/// Knows which ads the player may be shown now.
class AdsAvailabilityChecker {
public:
    bool IsReady(AdType type) const;

    /// Whether the placement's limit allows another rewarded view. Opens a new period if the last one is over.
    bool IsAvailable(AdPlacement placement);
    bool IsReadyAndAvailable(AdType type, AdPlacement placement) { return IsReady(type) && IsAvailable(placement); }

    bool InterstitialsAvailable() const;

    /// Whether the removal of ads is bought and committed. It leaves rewarded ads alone.
    bool NoAds() const;

private:
    Engine::Injected<AdUnitContainer> adUnitContainer;
    Engine::Injected<AdsLocalData> adsLocalData;
    Engine::Injected<AdsConfig> adsConfig;
    Engine::Injected<ConfigsRepository> configsRepository;
    Engine::Injected<UserServerProfileData> userServerProfileData;
};

}  // namespace Quarn::Pellando
