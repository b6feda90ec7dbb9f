#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Engine {

enum class AdFormat { Interstitial, Rewarded };

/// What the ad service says about one ad.
struct AdInfo {
    std::string unitId;
    std::string placement;  // empty until the ad is shown
    std::string networkName;
    double revenue = 0;  // dollars
};

/// The life of the ads of one format. An error is the service's own name for it.
struct AdCallbacks {
    Event<const AdInfo&> Loaded;
    Event<const std::string& /*unitId*/, const std::string& /*error*/> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const AdInfo&, const std::string& /*error*/> DisplayFailed;
    Event<const AdInfo&> RevenuePaid;
    Event<const AdInfo&> ReceivedReward;  // rewarded ads only, before they are hidden
    Event<const AdInfo&> Hidden;
};

/// The service that loads full-screen ads and shows them over the game. No callback comes before its request returns.
class IAds {
public:
    virtual ~IAds() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    /// A loaded ad shows once.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    AdCallbacks& Callbacks(AdFormat format) { return format == AdFormat::Rewarded ? rewarded : interstitial; }

    Event<> Initialized;
    AdCallbacks interstitial;
    AdCallbacks rewarded;
};

}  // namespace Engine
