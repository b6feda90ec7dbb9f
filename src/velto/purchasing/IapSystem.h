#pragma once

#include "engine/scene/Component.h"
#include "velto/purchasing/IIapModel.h"
#include "velto/purchasing/IIapSystem.h"

#include <set>

namespace Velto::Purchasing {

/// Sees each payment through, with the model on its object: verify, apply, confirm to the store, consume.
/// The store hears last, so a purchase that is cut short anywhere before that is delivered again at the next start.
class IapSystem : public Engine::Component, public IIapSystem {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(const std::vector<std::string>& consumables,
                    const std::vector<std::string>& nonconsumables) override;
    void Buy(const std::string& productId) override;
    bool IsBuying(const std::string& productId) const override { return activePurchases.contains(productId); }
    void Restore(std::function<void(bool)> callback) override { Model().Restore(std::move(callback)); }

private:
    void Awake() override;
    void FailPurchase(const PurchaseData& purchase, PurchaseFailureReason reason);
    void ProceedPurchase(const PurchaseData& purchase);
    Engine::Routine Verify(PurchaseData purchase);
    void FinishApplying(const PurchaseData& purchase, bool applied);
    Engine::Routine Consume(PurchaseData purchase);

    void Report(const PurchaseData& purchase, IapSystemState state) const;
    void AddActive(const std::string& productId);
    void RemoveActive(const std::string& productId);
    IIapModel& Model() const { return RequireComponent<IIapModel>(); }

    std::multiset<std::string> activePurchases;  // product ids
    bool isInitialized = false;

    ENGINE_FIELDS(IapSystem, (Engine::Component));
};

}  // namespace Velto::Purchasing
