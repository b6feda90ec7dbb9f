#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// Something the store sells, at its price for this player.
struct StoreProduct {
    std::string id;
    bool isAvailableToPurchase = false;
    std::string isoCurrencyCode = {};
    double localizedPrice = 0;
};

/// A payment. The receipt is a JSON object; its text "Payload" is another, with the texts "json" and "signature".
struct StoreTransaction {
    std::string id;
    std::string productId;
    std::string receipt;
};

ENGINE_DEFINE_ENUM(StoreFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
                   UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

/// The platform's in-app purchasing service. It answers through its events, never from inside a call.
class IStore {
public:
    virtual ~IStore() = default;

    virtual void Initialize(std::vector<ProductDefinition> catalogue) = 0;
    /// Null for a product that the store does not list.
    virtual const StoreProduct* FindProduct(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    /// Delivers the non-consumable products that the player owns once more.
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;

    Event<> Initialized;
    Event<StoreFailure> InitializeFailed;
    /// A payment stays pending, and is delivered after every initialisation, until it is confirmed.
    Event<const StoreTransaction&> PurchaseDelivered;
    /// The product's id, the reason and the store's own words for it.
    Event<const std::string&, StoreFailure, const std::string&> PurchaseFailed;
};

}  // namespace Engine
