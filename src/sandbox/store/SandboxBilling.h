#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"
#include "engine/services/IStore.h"

#include <filesystem>
#include <map>

namespace Engine {
class Scenes;
}

namespace Sandbox {

class SandboxStore;

/// Stands in for the platform's store and charges nothing. A product costs the dollars that its id ends in.
/// Unconfirmed payments and owned non-consumables are kept in a file.
class SandboxBilling : public Engine::IStore, public Engine::Tracked {
public:
    explicit SandboxBilling(std::filesystem::path file) : file(std::move(file)) {}

    void Initialize(std::vector<Engine::ProductDefinition> catalogue) override;
    const Engine::StoreProduct* FindProduct(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> callback) override;

private:
    struct Listing {
        Engine::StoreProduct product;
        Engine::ProductType type;
    };

    struct Payment {
        std::string transactionId;
        std::string receipt;
        bool isPending = true;

        ENGINE_FIELDS(Payment, (), transactionId, receipt, isPending);
    };
    using Payments = std::map<std::string, Payment>;  // by product id

    void Later(std::function<void()> answer);
    void Load();
    /// Throws, and changes nothing, if the file cannot be written.
    void Store(Payments changed);
    void OpenSheet(const std::string& productId);
    void Pay(const std::string& productId);
    void DeliverAll(bool pending);
    void Deliver(const std::string& productId);

    Engine::Injected<Engine::Scenes> scenes;
    std::filesystem::path file;
    std::map<std::string, Listing> listings;
    Payments payments;
    Engine::Handle<SandboxStore> sheet;
    Engine::Routines answers;
};

}  // namespace Sandbox
