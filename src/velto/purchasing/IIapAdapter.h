#pragma once

#include "engine/core/Log.h"
#include "engine/services/IStore.h"
#include "velto/purchasing/PurchaseData.h"

#include <optional>

namespace Velto::Purchasing {

/// A player who thinks better of a purchase is no error.
inline Engine::Log::Level LogLevelOf(PurchaseFailureReason reason) {
    return reason == PurchaseFailureReason::UserCancelled ? Engine::Log::Level::Info : Engine::Log::Level::Error;
}

/// A product on its way to the player; `id` and `receipt` are empty until it has been paid.
struct TransactionData {
    std::string id;
    Engine::StoreProduct product;  // only an id, if the store does not list it
    std::string receipt;
};

/// The store as the purchase model needs it. Buying, confirming and restoring throw until it is initialised.
class IIapAdapter {
public:
    virtual ~IIapAdapter() = default;

    virtual bool IsInitialized() const = 0;
    /// What is registered after the initialisation is never offered.
    virtual void RegisterConsumable(const std::string& productId) = 0;
    virtual void RegisterNonconsumable(const std::string& productId) = 0;
    virtual const std::vector<std::string>& GetConsumableList() const = 0;
    virtual const std::vector<std::string>& GetNonconsumableList() const = 0;
    virtual void Initialize() = 0;

    virtual std::optional<Engine::StoreProduct> GetProduct(const std::string& productId) const = 0;
    virtual TransactionData InitiatePurchase(const std::string& productId) = 0;
    virtual void CompletePurchase(const std::string& productId) = 0;
    virtual void Restore(std::function<void(bool)> callback) = 0;

    Engine::Event<const TransactionData&> OnPurchaseSucceeded;
    Engine::Event<const TransactionData&, PurchaseFailureReason> OnPurchaseFailed;
};

}  // namespace Velto::Purchasing
