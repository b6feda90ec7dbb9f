#include "meta/economy/fulfilment/DorvIapModel.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/EconomySignals.h"
#include "meta/economy/fulfilment/PurchaseSignals.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/progress/PurchaseProgressData.h"
#include "velto/backend/BackendConfig.h"
#include "velto/purchasing/IapService.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(DorvIapModel);

void DorvIapModel::Initialize() {
    IapModel::Initialize();
    iapService->Init(backendConfig->prodUrl, userServerProfileData->UserID());
}

void DorvIapModel::ApplyPurchase(const Velto::Purchasing::PurchaseData& purchaseData,
                                 std::function<void(bool)> onComplete) {
    // Granted already: the game ended before the store had the confirmation, or the store delivers a finished
    // transaction again. Answered as applied, so that the store is told and the backend consumes it once more.
    if (purchaseProgressData->WasGranted(purchaseData.transactionId)) {
        onComplete(true);
    } else {
        signalBus->Fire(ApplyPurchaseSignal{purchaseData, std::move(onComplete)});
    }
}

}  // namespace Quarn::Pellando
