/*
 * Translates between the platform's store and the purchasing types. Product ids are collected
 * first and then go to the store in one catalogue; its Initialized signal sets the flag that
 * buying, confirming and restoring require. The outcome of a purchase doesn't come back from the
 * call that starts it: it arrives through the store's signals, which Awake subscribes to, and goes
 * on as OnPurchaseSucceeded or OnPurchaseFailed.
 */
#include "velto/purchasing/StoreIapAdapter.h"

#include "engine/core/Log.h"
#include "velto/http/APIRequest.h"

namespace Velto::Purchasing {

ENGINE_COMPONENT(StoreIapAdapter);

namespace {

// A repeated id is dropped without a log line, so a list holds each id once, in order of
// registration.
void Register(std::vector<std::string>& list, const std::string& productId, std::string_view kind) {
    if (std::ranges::find(list, productId) == list.end()) {
        list.push_back(productId);
        Engine::Log::Info("[IAP] - StoreIapAdapter: {} {} is registered", kind, productId);
    }
}

PurchaseFailureReason ReasonFor(Engine::StoreFailure failure) {
    switch (failure) {
        case Engine::StoreFailure::PurchasingUnavailable: return PurchaseFailureReason::PurchasingUnavailable;
        case Engine::StoreFailure::ProductUnavailable: return PurchaseFailureReason::ProductUnavailable;
        case Engine::StoreFailure::UserCancelled: return PurchaseFailureReason::UserCancelled;
        // Every other store failure ends up as Unknown, so callers need to handle only the four
        // reasons.
        default: return PurchaseFailureReason::Unknown;
    }
}

}  // namespace

// Must run before Initialize, or the store's answer could come while nobody listens and the flag
// would stay false.
void StoreIapAdapter::Awake() {
    Keep(store->Initialized.Subscribe([this] {
        isInitialized = true;
        Engine::Log::Info("[IAP] - StoreIapAdapter: initialized");
    }));
    Keep(store->InitializeFailed.Subscribe([](Engine::StoreFailure reason) {
        Engine::Log::Error("[IAP] - StoreIapAdapter: OnInitializeFailed is called with reason {}",
                           Engine::EnumName(reason));
    }));
    Keep(store->PurchaseDelivered.Subscribe(this, &StoreIapAdapter::ProcessPurchase));
    Keep(store->PurchaseFailed.Subscribe(this, &StoreIapAdapter::FailPurchase));
}

void StoreIapAdapter::RegisterConsumable(const std::string& productId) {
    Register(consumableList, productId, "Consumable");
}

void StoreIapAdapter::RegisterNonconsumable(const std::string& productId) {
    Register(nonconsumableList, productId, "Nonconsumable");
}

void StoreIapAdapter::Initialize() {
    // Once the store has reported ready, its catalogue is settled here: ids registered later don't
    // reach it through this call.
    if (isInitialized) {
        return;
    }
    std::vector<Engine::ProductDefinition> catalogue;
    for (const std::string& id : consumableList) {
        catalogue.push_back({id, Engine::ProductType::Consumable});
    }
    for (const std::string& id : nonconsumableList) {
        catalogue.push_back({id, Engine::ProductType::NonConsumable});
    }
    store->Initialize(std::move(catalogue));
}

std::optional<Engine::StoreProduct> StoreIapAdapter::GetProduct(const std::string& productId) const {
    // Before initialization the store isn't asked, and the result is empty just as for an unknown
    // id. Callers get a copy, not the store's pointer.
    const Engine::StoreProduct* product = isInitialized ? store->FindProduct(productId) : nullptr;
    return product ? std::optional(*product) : std::nullopt;
}

TransactionData StoreIapAdapter::InitiatePurchase(const std::string& productId) {
    InitializedStore().InitiatePurchase(productId);
    return Unpaid(productId);
}

void StoreIapAdapter::CompletePurchase(const std::string& productId) {
    InitializedStore().ConfirmPendingPurchase(productId);
}

void StoreIapAdapter::Restore(std::function<void(bool)> callback) {
    InitializedStore().RestoreTransactions(std::move(callback));
}

void StoreIapAdapter::ProcessPurchase(const Engine::StoreTransaction& transaction) {
    Engine::Log::Info("[IAP] - StoreIapAdapter: ProcessPurchase: ProductId = {} Receipt = {}", transaction.productId,
                      ServerApi::Mask);
    // The receipt and transaction id come from the store's delivery; Unpaid only supplies the
    // product's details.
    OnPurchaseSucceeded.Invoke({transaction.id, Unpaid(transaction.productId).product, transaction.receipt});
}

void StoreIapAdapter::FailPurchase(const std::string& productId, Engine::StoreFailure reason,
                                   const std::string& message) {
    // The level follows the mapped reason, but the text names the store's own, so failures that
    // map to Unknown can still be told apart.
    Engine::Log::Write(LogLevelOf(ReasonFor(reason)),
                       fmt::format("[IAP] - StoreIapAdapter: OnPurchaseFailed is called for product {} with reason {}",
                                   productId, Engine::EnumName(reason)));
    if (!message.empty()) {
        Engine::Log::Error("[IAP] - StoreIapAdapter: {}", message);
    }
    OnPurchaseFailed.Invoke(Unpaid(productId), ReasonFor(reason));
}

TransactionData StoreIapAdapter::Unpaid(const std::string& productId) const {
    // A product that can't be looked up is replaced by one made from its id alone, so listeners
    // can still tell which purchase is meant.
    return {.id = {}, .product = GetProduct(productId).value_or(Engine::StoreProduct{productId}), .receipt = {}};
}

Engine::IStore& StoreIapAdapter::InitializedStore() const {
    if (!isInitialized) {
        throw std::logic_error("StoreIapAdapter is not initialized");
    }
    return *store;
}

}  // namespace Velto::Purchasing
