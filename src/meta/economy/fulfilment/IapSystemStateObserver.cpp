#include "meta/economy/fulfilment/IapSystemStateObserver.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/EconomySignals.h"
#include "ui/gui/windows/WindowShower.h"
#include "ui/windows/notices/PurchaseNotices.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;
using Velto::Purchasing::IapSystemState;

IapSystemStateObserver::IapSystemStateObserver()
    : states(iapSystem->OnStateChanged.Subscribe(this, &IapSystemStateObserver::OnStateChanged)) {}

void IapSystemStateObserver::OnStateChanged(const Velto::Purchasing::PurchaseData& purchaseData, IapSystemState state) {
    Engine::Log::Info("[IAP] {}", Engine::EnumName(state));
    Engine::Log::Info("{}", Engine::EnumName(state));
    Engine::Log::Info("{}", purchaseData.ToString());

    switch (state) {
        case IapSystemState::PurchaseStarted:
            ++startedPurchases;
            windowShower->Show<PurchaseInProgressWindow>(WindowLayer::Foreground);
            break;
        case IapSystemState::ConsumeSucceeded:
            CloseProgressNotice();
            windowShower->Show<PurchaseSuccessWindow>(WindowLayer::Foreground);
            break;
        case IapSystemState::PurchaseFailed:
        case IapSystemState::VerifyFailed:
        case IapSystemState::ApplyFailed:
        case IapSystemState::ConsumeFailed:
            CloseProgressNotice();
            windowShower->Show<PurchaseErrorWindow>(WindowLayer::Foreground);
            break;
        case IapSystemState::PurchaseSucceeded:
        case IapSystemState::VerifyStarted:
        case IapSystemState::VerifySucceeded:
        case IapSystemState::ApplySucceeded:
        case IapSystemState::ConsumeStarted: break;
    }
}

void IapSystemStateObserver::CloseProgressNotice() {
    if (startedPurchases > 0) {
        --startedPurchases;
        signalBus->Fire<OfferDataChangeSignal>();
    }
    windowShower->Close<PurchaseInProgressWindow>();
}

}  // namespace Quarn::Pellando
