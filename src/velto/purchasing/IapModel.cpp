/*
 * Turns store transactions and backend answers into the values the purchase flow works with.
 * Transactions pass through ConvertToPurchaseData, both from InitiatePurchase and from the two
 * adapter events that Awake subscribes to. Verifying and consuming build a receipt from that data,
 * send it through iapService and hand the promise to OutcomeOf, so that the caller gets a plain
 * outcome even when the request failed.
 */
#include "velto/purchasing/IapModel.h"

#include "engine/core/Log.h"
#include "velto/purchasing/IapService.h"

namespace Velto::Purchasing {

namespace {

struct StoreReceipt {
    std::string payload;

    static constexpr Engine::JsonKey JsonKeys[] = {{"payload", "Payload"}};
    ENGINE_FIELDS(StoreReceipt, (), payload);
};

struct StorePayload {
    std::string json;
    std::string signature;

    ENGINE_FIELDS(StorePayload, (), json, signature);
};

// The receipt is JSON within JSON: the payload string of StoreReceipt is parsed again as
// StorePayload. A payload with json A and signature B gives vendorResponse A and receiptData B.
// Before payment the receipt is empty; parsing is then skipped and both stay empty.
PurchaseData ConvertToPurchaseData(const TransactionData& transaction) {
    StorePayload payload;
    if (!transaction.receipt.empty()) {
        payload = Engine::FromJsonText<StorePayload>(Engine::FromJsonText<StoreReceipt>(transaction.receipt).payload);
    }
    return {.transactionId = transaction.id,
            .productId = transaction.product.id,
            .isoCurrencyCode = transaction.product.isoCurrencyCode,
            .localizedPrice = transaction.product.localizedPrice,
            .receiptData = std::move(payload.signature),
            .vendorResponse = std::move(payload.json)};
}

/// The backend sends some of its words as JSON strings, quotes and all.
bool Says(const std::string& answer, const std::string& word) {
    return answer == word || answer == '"' + word + '"';
}

// An answer has arrived, so success is true whatever the status: "PAID" is lower-cased and
// verified, while "refunded" gives success without verified, which is a final refusal and is not
// asked again.
PurchaseVerified ReadVerification(const ReceiptData& answer) {
    std::string status = answer.status;
    // The unsigned char matters, as tolower is undefined for negative values.
    std::ranges::transform(status, status.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return {.success = true, .verified = Says(status, "paid") || Says(status, "valid") || Says(status, "fulfilled")};
}

// Only "fulfilled" is final. "valid" gives consumed without success, so IapSystem asks again.
// Unlike in ReadVerification, the case of the letters counts.
PurchaseConsumed ReadConsumption(const std::string& answer) {
    const bool isFulfilled = Says(answer, "fulfilled");
    return {.success = isFulfilled, .response = answer, .consumed = isFulfilled || Says(answer, "valid")};
}

// Both branches resolve. The fields of either outcome start as false, so a rejected request reads
// as an attempt without success, and the caller can retry without handling exceptions.
template <class Outcome, class Answer>
Engine::Promise<Outcome> OutcomeOf(const Engine::Promise<Answer>& request, Outcome (*read)(const Answer&)) {
    Engine::Promise<Outcome> outcome;
    request.Done([outcome, read](const Answer& answer) { outcome.Resolve(read(answer)); },
                 [outcome] { outcome.Resolve(); });
    return outcome;
}

}  // namespace

void IapModel::Awake() {
    Keep(Adapter().OnPurchaseSucceeded.Subscribe([this](const TransactionData& transaction) {
        OnPurchaseSucceeded.Invoke(ConvertToPurchaseData(transaction));
    }));
    Keep(Adapter().OnPurchaseFailed.Subscribe(this, &IapModel::PurchaseFailedHandler));
}

void IapModel::PurchaseFailedHandler(const TransactionData& transaction, PurchaseFailureReason reason) {
    Engine::Log::Write(LogLevelOf(reason),
                       fmt::format("[IAP] - IapModel: PurchaseFailedHandler is called for product {} with reason {}",
                                   transaction.product.id, Engine::EnumName(reason)));
    OnPurchaseFailed.Invoke(ConvertToPurchaseData(transaction), reason);
}

PurchaseData IapModel::InitiatePurchase(const std::string& productId) {
    return ConvertToPurchaseData(Adapter().InitiatePurchase(productId));
}

Engine::Promise<PurchaseVerified> IapModel::VerifyPurchase(const PurchaseData& purchaseData) {
    return OutcomeOf(iapService->VerifyReceipt(iapService->BuildReceipt(purchaseData)), &ReadVerification);
}

Engine::Promise<PurchaseConsumed> IapModel::ConsumePurchase(const PurchaseData& purchaseData) {
    return OutcomeOf(iapService->ConsumePurchase(iapService->BuildReceipt(purchaseData)), &ReadConsumption);
}

double IapModel::GetProductPrice(const std::string& productId) const {
    const auto product = Adapter().GetProduct(productId);
    return product ? product->localizedPrice : 0;
}

std::string IapModel::GetIsoCode(const std::string& productId) const {
    const auto product = Adapter().GetProduct(productId);
    return product ? product->isoCurrencyCode : "";
}

}  // namespace Velto::Purchasing
