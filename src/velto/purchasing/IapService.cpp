/*
 * Builds the receipt text for the purchase backend and posts it to the verify or the consume path.
 * BuildReceipt makes the body for both requests, Post adds the address and user given to Init, and
 * HttpRequest puts the result into the queue. Init has to run first, because the address and user
 * are copied into a request as it is made.
 */
#include "velto/purchasing/IapService.h"

namespace Velto::Purchasing {

namespace {

constexpr const char* IAP_VERIFY = "/iap/v1/receipt";
constexpr const char* IAP_CONSUME = "/iap/v2/consume";

struct LocalPrice {
    double amount = 0;
    std::string currency;

    ENGINE_FIELDS(LocalPrice, (), amount, currency);
};

struct GoogleReceipt {
    // BuildReceipt does not set this, so the default goes out with each receipt.
    std::string type = "GoogleReceipt";
    std::string purchaseId;
    std::string vendorResponse;
    std::string signatureEncoded;
    LocalPrice localPrice;

    ENGINE_FIELDS(GoogleReceipt, (), type, purchaseId, vendorResponse, signatureEncoded, localPrice);
};

}  // namespace

void IapService::Init(std::string url, std::string id) {
    baseUrl = std::move(url);
    userId = std::move(id);
}

std::string IapService::BuildReceipt(const PurchaseData& purchase) const {
    return Engine::ToJsonText(GoogleReceipt{.purchaseId = purchase.transactionId,
                                            .vendorResponse = purchase.vendorResponse,
                                            .signatureEncoded = purchase.receiptData,
                                            .localPrice = {purchase.localizedPrice, purchase.isoCurrencyCode}});
}

Engine::Promise<ReceiptData> IapService::VerifyReceipt(std::string receipt) {
    return HttpRequest<ReceiptData>(Post(IAP_VERIFY, std::move(receipt)));
}

// The user goes into the query as well as into the header from Post. The body is left undecoded
// because IapModel compares it as text.
Engine::Promise<std::string> IapService::ConsumePurchase(std::string receipt) {
    ServerApi::APIRequest request = Post(IAP_CONSUME, std::move(receipt));
    request.queryParams = {{"userId", userId}};
    return HttpRequest<std::string>(std::move(request));
}

ServerApi::APIRequest IapService::Post(const char* path, std::string receipt) const {
    return {.method = ServerApi::HttpMethods::POST,
            .path = GetRequestPath(path),
            .headers = {{ServerApi::Headers::PROFILE_HEADER, userId}},
            .content = std::move(receipt)};
}

}  // namespace Velto::Purchasing
