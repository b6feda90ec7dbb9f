/*
 * Declares the component that stands between the purchasing code and an injected store.
 * Registering fills two lists, Initialize sends both to the store, and the purchase calls work
 * only after the store has answered that it is ready.
 */
#pragma once

#include "engine/scene/Component.h"
#include "velto/purchasing/IIapAdapter.h"

namespace Velto::Purchasing {

/// The only code that talks to the platform's store. It leaves every payment pending until `CompletePurchase`.
class StoreIapAdapter : public Engine::Component, public IIapAdapter {
public:
    bool IsInitialized() const override { return isInitialized; }
    void RegisterConsumable(const std::string& productId) override;
    void RegisterNonconsumable(const std::string& productId) override;
    const std::vector<std::string>& GetConsumableList() const override { return consumableList; }
    const std::vector<std::string>& GetNonconsumableList() const override { return nonconsumableList; }
    void Initialize() override;

    std::optional<Engine::StoreProduct> GetProduct(const std::string& productId) const override;
    // Throws std::logic_error before initialization, as the two calls below do. The transaction
    // returned has an empty id and receipt.
    TransactionData InitiatePurchase(const std::string& productId) override;
    void CompletePurchase(const std::string& productId) override;
    void Restore(std::function<void(bool)> callback) override;

private:
    void Awake() override;
    void ProcessPurchase(const Engine::StoreTransaction& transaction);
    void FailPurchase(const std::string& productId, Engine::StoreFailure reason, const std::string& message);
    TransactionData Unpaid(const std::string& productId) const;
    Engine::IStore& InitializedStore() const;

    Engine::Injected<Engine::IStore> store;
    std::vector<std::string> consumableList;
    std::vector<std::string> nonconsumableList;
    // Set by the store's Initialized signal, not by Initialize() itself, and not reset by this
    // class.
    bool isInitialized = false;

    ENGINE_FIELDS(StoreIapAdapter, (Engine::Component));
};

}  // namespace Velto::Purchasing
