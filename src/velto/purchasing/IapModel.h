#pragma once

#include "engine/scene/Component.h"
#include "velto/purchasing/IIapAdapter.h"
#include "velto/purchasing/IIapModel.h"

namespace Velto::Purchasing {

class IIapService;

/// Takes the steps of a purchase through the store adapter on its object and the purchase backend. A game derives
/// its own model, which starts `iapService` and applies the purchases.
class IapModel : public Engine::Component, public IIapModel {
public:
    bool IsInitialized() const final { return Adapter().IsInitialized(); }
    void RegisterConsumable(const std::string& productId) final { Adapter().RegisterConsumable(productId); }
    void RegisterNonconsumable(const std::string& productId) final { Adapter().RegisterNonconsumable(productId); }
    void Initialize() override { Adapter().Initialize(); }
    void Restore(std::function<void(bool)> callback) final { Adapter().Restore(std::move(callback)); }

    PurchaseData InitiatePurchase(const std::string& productId) final;
    Engine::Promise<PurchaseVerified> VerifyPurchase(const PurchaseData& purchaseData) final;
    Engine::Promise<PurchaseConsumed> ConsumePurchase(const PurchaseData& purchaseData) final;
    void CompletePurchase(const std::string& productId) final { Adapter().CompletePurchase(productId); }

    double GetProductPrice(const std::string& productId) const final;
    std::string GetIsoCode(const std::string& productId) const final;

protected:
    Engine::Injected<IIapService> iapService;

private:
    void Awake() final;
    void PurchaseFailedHandler(const TransactionData& transaction, PurchaseFailureReason reason);
    IIapAdapter& Adapter() const { return RequireComponent<IIapAdapter>(); }

    ENGINE_FIELDS(IapModel, (Engine::Component));
};

}  // namespace Velto::Purchasing
