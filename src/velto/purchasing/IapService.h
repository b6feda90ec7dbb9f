#pragma once

#include "velto/http/RequestLayers.h"
#include "velto/purchasing/PurchaseData.h"

namespace Velto::Purchasing {

/// The backend's verdict on a receipt.
struct ReceiptData {
    std::string status;

    ENGINE_FIELDS(ReceiptData, (), status);
};

/// The client of the purchase backend. `Init` comes before any request.
class IIapService {
public:
    virtual ~IIapService() = default;

    virtual void Init(std::string url, std::string id) = 0;
    virtual std::string BuildReceipt(const PurchaseData& purchase) const = 0;
    virtual Engine::Promise<ReceiptData> VerifyReceipt(std::string receipt) = 0;
    /// Answers the body as it came.
    virtual Engine::Promise<std::string> ConsumePurchase(std::string receipt) = 0;
};

/// Sends its requests one at a time, apart from those of the other backend services.
class IapService : public QueuedHttpResource, public IIapService {
public:
    IapService() : QueuedHttpResource("default") {}

    void Init(std::string url, std::string id) override;
    std::string BuildReceipt(const PurchaseData& purchase) const override;
    Engine::Promise<ReceiptData> VerifyReceipt(std::string receipt) override;
    Engine::Promise<std::string> ConsumePurchase(std::string receipt) override;

private:
    std::string GetRequestPath(const char* path) const { return baseUrl + path; }
    ServerApi::APIRequest Post(const char* path, std::string receipt) const;

    std::string baseUrl;
    std::string userId;
};

}  // namespace Velto::Purchasing
