/*
 * Carries a purchase from payment to consumption. Buy only starts it; the model's success event
 * leads through ProceedPurchase to Verify, which either has the goods applied or drops the
 * purchase. An applied purchase is confirmed with the store and then consumed. Meanwhile
 * activePurchases holds the product id until the purchase is applied, refused or failed, and
 * OnActive follows from its size.
 */
#include "velto/purchasing/IapSystem.h"

#include "engine/core/Log.h"

namespace Velto::Purchasing {

ENGINE_COMPONENT(IapSystem);

namespace {

// Real time, because the shop also opens over a paused level.
constexpr float RetrySeconds = 1;

}  // namespace

void IapSystem::Awake() {
    Keep(Model().OnPurchaseSucceeded.Subscribe(this, &IapSystem::ProceedPurchase));
    Keep(Model().OnPurchaseFailed.Subscribe(this, &IapSystem::FailPurchase));
}

void IapSystem::Initialize(const std::vector<std::string>& consumables,
                           const std::vector<std::string>& nonconsumables) {
    for (const std::string& productId : consumables) {
        Model().RegisterConsumable(productId);
    }
    for (const std::string& productId : nonconsumables) {
        Model().RegisterNonconsumable(productId);
    }
    Model().Initialize();
    isInitialized = true;
}

// The model goes first because it throws while the store is not connected; nothing has then been
// marked active or reported.
void IapSystem::Buy(const std::string& productId) {
    const PurchaseData purchase = Model().InitiatePurchase(productId);
    AddActive(productId);
    Report(purchase, IapSystemState::PurchaseStarted);
}

void IapSystem::FailPurchase(const PurchaseData& purchase, PurchaseFailureReason reason) {
    Engine::Log::Info("[IAP] - IapSystem: FailPurchase is called for product {} with reason {}", purchase.productId,
                      Engine::EnumName(reason));
    Report(purchase, IapSystemState::PurchaseFailed);
    OnPurchaseFailed.Invoke(purchase, reason);
    // Comes last, so listeners to the failure still find the product among the active ones.
    RemoveActive(purchase.productId);
}

void IapSystem::ProceedPurchase(const PurchaseData& purchase) {
    // One left over from an earlier run comes without a `Buy`.
    if (!activePurchases.contains(purchase.productId)) {
        // Adding a product twice would raise OnActive again if it were the only one, since the
        // size would still be 1.
        AddActive(purchase.productId);
    }
    Report(purchase, IapSystemState::PurchaseSucceeded);
    OnPurchaseSucceeded.Invoke(purchase);
    Launch(Verify(purchase));
}

// Takes a copy, because the routine outlives the event call that passed the reference. It asks
// again after each pause until the backend answers; a refusal is an answer too and ends the loop.
Engine::Routine IapSystem::Verify(PurchaseData purchase) {
    Report(purchase, IapSystemState::VerifyStarted);
    PurchaseVerified attempt = co_await Model().VerifyPurchase(purchase);
    while (!attempt.success) {
        co_await Engine::RealSeconds(RetrySeconds);
        attempt = co_await Model().VerifyPurchase(purchase);
    }

    if (attempt.verified) {
        Report(purchase, IapSystemState::VerifySucceeded);
        Model().ApplyPurchase(purchase, Guard([this, purchase](bool applied) { FinishApplying(purchase, applied); }));
    } else {
        Report(purchase, IapSystemState::VerifyFailed);
        // A refused purchase is confirmed as well, so that the store does not keep it pending.
        Model().CompletePurchase(purchase.productId);
        RemoveActive(purchase.productId);
    }
}

// The store is told only after the goods were handed over; if applying fails, its purchase stays
// pending. Consume runs on its own, so the product stops being active without waiting for the
// backend.
void IapSystem::FinishApplying(const PurchaseData& purchase, bool applied) {
    Report(purchase, applied ? IapSystemState::ApplySucceeded : IapSystemState::ApplyFailed);
    if (applied) {
        Model().CompletePurchase(purchase.productId);
        Launch(Consume(purchase));
    }
    RemoveActive(purchase.productId);
}

Engine::Routine IapSystem::Consume(PurchaseData purchase) {
    Report(purchase, IapSystemState::ConsumeStarted);
    PurchaseConsumed attempt = co_await Model().ConsumePurchase(purchase);
    while (!attempt.success) {
        co_await Engine::RealSeconds(RetrySeconds);
        attempt = co_await Model().ConsumePurchase(purchase);
    }

    Report(purchase, attempt.consumed ? IapSystemState::ConsumeSucceeded : IapSystemState::ConsumeFailed);
    OnConsumeCompleted.Invoke(purchase, attempt.consumed, attempt.response);
}

void IapSystem::Report(const PurchaseData& purchase, IapSystemState state) const {
    // A faulty notice or reporter must not stand between the player and what has been paid for.
    OnStateChanged.ForEachListener(
        [&](const auto& listener) { Engine::CallLogged([&] { listener(purchase, state); }); });
}

void IapSystem::AddActive(const std::string& productId) {
    activePurchases.insert(productId);
    if (activePurchases.size() == 1) {
        OnActive.Invoke(true);
    }
}

// An id that is not there raises nothing. With a and b active, removing a is silent, removing b
// raises false, and removing b again is silent.
void IapSystem::RemoveActive(const std::string& productId) {
    if (activePurchases.extract(productId) && activePurchases.empty()) {
        OnActive.Invoke(false);
    }
}

}  // namespace Velto::Purchasing
