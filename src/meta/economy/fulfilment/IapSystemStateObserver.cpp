#include "meta/economy/fulfilment/IapSystemStateObserver.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/input/UiInputToggler.h"
#include "foundation/signals/EconomySignals.h"
#include "ui/windows/notices/PurchaseNotices.h"
#include "velto/gui/windows/WindowShower.h"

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
            ShowOutcome<PurchaseSuccessWindow>();
            break;
        case IapSystemState::PurchaseFailed:
        case IapSystemState::VerifyFailed:
        case IapSystemState::ApplyFailed:
        case IapSystemState::ConsumeFailed:
            CloseProgressNotice();
            ShowOutcome<PurchaseErrorWindow>();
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

template <class Notice>
void IapSystemStateObserver::ShowOutcome() {
    // A purchase can end while the interface takes no taps, as during the streak's bonus. A notice opened then could
    // not be closed, and as it holds a running level, the bonus that would give the taps back would never end.
    if (heldOutcomes.empty() && uiInputToggler->IsEnabled()) {
        windowShower->Show<Notice>(WindowLayer::Foreground);
        return;
    }
    heldOutcomes.emplace_back([this] { windowShower->Show<Notice>(WindowLayer::Foreground); });
    if (!holding.IsRunning()) {
        holding = Engine::Run(ShowOutcomesOnceTheInterfaceListens());
    }
}

Engine::Routine IapSystemStateObserver::ShowOutcomesOnceTheInterfaceListens() {
    co_await Engine::Until([this] { return uiInputToggler->IsEnabled(); });
    for (const auto& show : std::exchange(heldOutcomes, {})) {
        show();
    }
}

}  // namespace Quarn::Pellando
