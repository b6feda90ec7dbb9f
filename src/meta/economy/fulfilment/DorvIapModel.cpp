#include "meta/economy/fulfilment/DorvIapModel.h"

#include "backend/client/BackendConfig.h"
#include "backend/purchasing/IapService.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/EconomySignals.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/progress/PurchaseProgressData.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(DorvIapModel);

void DorvIapModel::Initialize() {
    IapModel::Initialize();
    iapService->Init(backendConfig->prodUrl, userServerProfileData->UserID());
}

void DorvIapModel::ApplyPurchase(const Velto::Purchasing::PurchaseData& purchaseData,
                                 std::function<void(bool)> onComplete) {
    if (purchaseProgressData->WasGranted(purchaseData.productId, purchaseData.transactionId)) {
        onComplete(true);  // the game ended between the grant and the store's confirmation
    } else {
        signalBus->Fire(ApplyPurchaseSignal{purchaseData, std::move(onComplete)});
    }
}

}  // namespace Quarn::Pellando
