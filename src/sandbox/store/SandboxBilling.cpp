#include "sandbox/store/SandboxBilling.h"

#include "engine/core/Files.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "sandbox/store/SandboxStore.h"
#include "sandbox/store/Signature.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Sandbox {

using Engine::StoreFailure;

namespace {

double PriceAtEndOf(std::string_view productId) {
    const std::string_view tail = productId.substr(productId.find_last_not_of("0123456789.") + 1);
    double price = 0;
    std::from_chars(tail.data(), tail.data() + tail.size(), price);
    return price;
}

std::string WriteReceipt(const std::string& transactionId, const std::string& productId) {
    using Engine::Json;
    const std::string purchase = Json{{"orderId", transactionId}, {"productId", productId}}.dump();
    const std::string payload = Json{{"json", purchase}, {"signature", SignatureOf(purchase)}}.dump();
    return Json{{"Store", "Sandbox"}, {"Payload", payload}}.dump();
}

}  // namespace

void SandboxBilling::Initialize(std::vector<Engine::ProductDefinition> catalogue) {
    for (const auto& [id, type] : catalogue) {
        if (const double price = PriceAtEndOf(id); price > 0) {
            listings[id] = {
                {.id = id, .isAvailableToPurchase = true, .isoCurrencyCode = "USD", .localizedPrice = price}, type};
        }
    }
    Load();
    Later([this] {
        Initialized.Invoke();
        DeliverAll(true);
    });
}

const Engine::StoreProduct* SandboxBilling::FindProduct(const std::string& productId) const {
    const auto found = listings.find(productId);
    return found == listings.end() ? nullptr : &found->second.product;
}

void SandboxBilling::InitiatePurchase(const std::string& productId) {
    Later([this, productId] { OpenSheet(productId); });
}

void SandboxBilling::ConfirmPendingPurchase(const std::string& productId) {
    if (!payments.contains(productId)) {
        return;
    }
    Payments changed = payments;
    if (FindProduct(productId) && listings.at(productId).type == Engine::ProductType::NonConsumable) {
        changed.at(productId).isPending = false;
    } else {
        changed.erase(productId);
    }
    Store(std::move(changed));
}

void SandboxBilling::RestoreTransactions(std::function<void(bool)> callback) {
    Later([this, callback = std::move(callback)] {
        DeliverAll(false);
        callback(true);
    });
}

void SandboxBilling::Later(std::function<void()> answer) {
    answers.Launch(Engine::After(Engine::NextFrame(), std::move(answer)));
}

void SandboxBilling::Load() {
    if (std::error_code missing; !std::filesystem::exists(file, missing)) {
        return;
    }
    try {
        payments = Engine::FromJsonText<Payments>(Engine::Files::Read(file));
    } catch (const std::exception&) {
        // A folder in its place, or rubbish: the store starts empty, as a damaged document of the player's does.
        try {
            Engine::Log::Warning("The sandbox store's file cannot be read; it is now {}",
                                 Engine::Files::SetAside(file).string());
        } catch (const std::system_error& error) {
            Engine::Log::Warning("The sandbox store's file cannot be read, nor set aside: {}", error.what());
        }
    }
}

void SandboxBilling::Store(Payments changed) {
    Engine::Files::Replace(file, Engine::ToJsonText(changed));
    payments = std::move(changed);
}

void SandboxBilling::OpenSheet(const std::string& productId) {
    const Engine::StoreProduct* product = FindProduct(productId);
    const auto earlier = payments.find(productId);
    if (product == nullptr) {
        PurchaseFailed.Invoke(productId, StoreFailure::ProductUnavailable, "");
    } else if (sheet || (earlier != payments.end() && earlier->second.isPending)) {
        PurchaseFailed.Invoke(productId, StoreFailure::ExistingPurchasePending, "");
    } else if (earlier != payments.end()) {
        Deliver(productId);  // owned already, so there is nothing to pay
    } else {
        sheet = Engine::Template("Prefabs/Sandbox/Store").Instantiate<SandboxStore>(scenes->Project().Scope());
        sheet->Ask(*product, Guard([this, productId](bool isConfirmed) {
            if (isConfirmed) {
                Pay(productId);
            } else {
                PurchaseFailed.Invoke(productId, StoreFailure::UserCancelled, "");
            }
        }));
    }
}

void SandboxBilling::Pay(const std::string& productId) {
    const std::string transactionId = Engine::NewGuid();
    Payments changed = payments;
    changed[productId] = {.transactionId = transactionId, .receipt = WriteReceipt(transactionId, productId)};
    try {
        Store(std::move(changed));
    } catch (const std::system_error& error) {
        PurchaseFailed.Invoke(productId, StoreFailure::PaymentDeclined, error.what());
        return;
    }
    Deliver(productId);
}

void SandboxBilling::DeliverAll(bool pending) {
    // A copy, since a listener may confirm.
    for (const auto& [productId, payment] : Payments(payments)) {
        if (payment.isPending == pending) {
            Deliver(productId);
        }
    }
}

void SandboxBilling::Deliver(const std::string& productId) {
    const Payment& payment = payments.at(productId);
    Engine::CallLogged([&] { PurchaseDelivered.Invoke({payment.transactionId, productId, payment.receipt}); });
}

}  // namespace Sandbox
