#pragma once

#include "device/ads/AdType.h"

#include <map>
#include <string>

namespace Quarn::Pellando {

/// One format of ad, of which one is kept loaded.
class IAdUnit {
public:
    virtual ~IAdUnit() = default;

    /// Once the ad service has started.
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement) = 0;
};

/// The units that have been initialised, by type.
class AdUnitContainer {
public:
    void Set(AdType type, IAdUnit& unit) { adUnits[type] = &unit; }

    IAdUnit* TryGetAdUnit(AdType type) const {
        const auto found = adUnits.find(type);
        return found == adUnits.end() ? nullptr : found->second;
    }

private:
    std::map<AdType, IAdUnit*> adUnits;
};

}  // namespace Quarn::Pellando
