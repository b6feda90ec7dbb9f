#pragma once

#include "engine/core/Event.h"
#include "velto/purchasing/PurchaseData.h"

namespace Velto::Purchasing {

/// The names also go to the analytics.
ENGINE_DEFINE_ENUM(IapSystemState, PurchaseStarted, PurchaseSucceeded, PurchaseFailed, VerifyStarted, VerifySucceeded,
                   VerifyFailed, ApplySucceeded, ApplyFailed, ConsumeStarted, ConsumeSucceeded, ConsumeFailed);

/// Buys things for real money. `Buy` and `Restore` throw while the store is not connected.
class IIapSystem {
public:
    virtual ~IIapSystem() = default;

    /// Whether `Initialize` has run; the store may not have answered yet.
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::vector<std::string>& consumables,
                            const std::vector<std::string>& nonconsumables) = 0;
    virtual void Buy(const std::string& productId) = 0;
    /// From `Buy`, or a payment left over from an earlier run, until the purchase is applied or has failed.
    virtual bool IsBuying(const std::string& productId) const = 0;
    virtual void Restore(std::function<void(bool)> callback) = 0;

    /// The first purchase has begun, or the last one has ended. Consuming does not count.
    Engine::Event<bool> OnActive;
    Engine::Event<const PurchaseData&, IapSystemState> OnStateChanged;
    Engine::Event<const PurchaseData&> OnPurchaseSucceeded;
    Engine::Event<const PurchaseData&, PurchaseFailureReason> OnPurchaseFailed;
    /// With whether it was consumed, and the backend's answer.
    Engine::Event<const PurchaseData&, bool, const std::string&> OnConsumeCompleted;
};

}  // namespace Velto::Purchasing
