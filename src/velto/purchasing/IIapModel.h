#pragma once

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "velto/purchasing/PurchaseData.h"

namespace Velto::Purchasing {

/// How one attempt at verifying ended.
struct PurchaseVerified {
    bool success = false;   // the backend answered
    bool verified = false;  // and accepts the purchase
};

/// How one attempt at consuming ended.
struct PurchaseConsumed {
    bool success = false;  // the answer is final
    std::string response = {};
    bool consumed = false;
};

/// The single steps of a purchase, and the store's prices.
class IIapModel {
public:
    virtual ~IIapModel() = default;

    virtual bool IsInitialized() const = 0;
    virtual void RegisterConsumable(const std::string& productId) = 0;
    virtual void RegisterNonconsumable(const std::string& productId) = 0;
    virtual void Initialize() = 0;
    virtual void Restore(std::function<void(bool)> callback) = 0;

    virtual PurchaseData InitiatePurchase(const std::string& productId) = 0;
    /// A failed request is an attempt without success: these two promises are never rejected.
    virtual Engine::Promise<PurchaseVerified> VerifyPurchase(const PurchaseData& purchaseData) = 0;
    virtual Engine::Promise<PurchaseConsumed> ConsumePurchase(const PurchaseData& purchaseData) = 0;
    /// Hands the goods to the player, and tells whether it did.
    virtual void ApplyPurchase(const PurchaseData& purchaseData, std::function<void(bool)> onComplete) = 0;
    /// Confirms the store's pending purchase of the product.
    virtual void CompletePurchase(const std::string& productId) = 0;

    /// 0 and empty while the store does not list the product.
    virtual double GetProductPrice(const std::string& productId) const = 0;
    virtual std::string GetIsoCode(const std::string& productId) const = 0;

    Engine::Event<const PurchaseData&> OnPurchaseSucceeded;
    Engine::Event<const PurchaseData&, PurchaseFailureReason> OnPurchaseFailed;
};

}  // namespace Velto::Purchasing
