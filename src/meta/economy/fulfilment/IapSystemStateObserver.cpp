/*
 * Turns the state changes of the purchase system into notices for the player. A start opens the
 * progress notice; the final success, or a failure at any step, closes it and leads to an outcome
 * notice. That one opens at once if the interface takes taps, and otherwise waits in
 * `heldOutcomes` until a single routine shows everything held.
 */
#include "meta/economy/fulfilment/IapSystemStateObserver.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/input/UiInputToggler.h"
#include "foundation/signals/EconomySignals.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

class PurchaseInProgressWindow;
class PurchaseSuccessWindow;
class PurchaseErrorWindow;

using Velto::GUI::WindowLayer;
using Velto::Purchasing::IapSystemState;

// `states` is declared last, so the members that the handler uses are built before it can be
// called, and the subscription is the first to be destroyed.
IapSystemStateObserver::IapSystemStateObserver()
    : states(iapSystem->OnStateChanged.Subscribe(this, &IapSystemStateObserver::OnStateChanged)) {}

void IapSystemStateObserver::OnStateChanged(const Velto::Purchasing::PurchaseData& purchaseData, IapSystemState state) {
    Engine::Log::Info("[IAP] {}", Engine::EnumName(state));
    Engine::Log::Info("{}", Engine::EnumName(state));
    Engine::Log::Info("{}", purchaseData.ToString());

    switch (state) {
        case IapSystemState::PurchaseStarted:
            ++startedPurchases;
            windowShower->Show(Velto::GUI::WindowType<PurchaseInProgressWindow>, WindowLayer::Foreground);
            break;
        // Only here is the player told of success: the store's acceptance, the check and the
        // granting all come earlier.
        case IapSystemState::ConsumeSucceeded:
            CloseProgressNotice();
            ShowOutcome(Velto::GUI::WindowType<PurchaseSuccessWindow>);
            break;
        case IapSystemState::PurchaseFailed:
        case IapSystemState::VerifyFailed:
        case IapSystemState::ApplyFailed:
        case IapSystemState::ConsumeFailed:
            CloseProgressNotice();
            ShowOutcome(Velto::GUI::WindowType<PurchaseErrorWindow>);
            break;
        // Steps on the way, during which the progress notice is left as it is.
        case IapSystemState::PurchaseSucceeded:
        case IapSystemState::VerifyStarted:
        case IapSystemState::VerifySucceeded:
        case IapSystemState::ApplySucceeded:
        case IapSystemState::ConsumeStarted: break;
    }
}

// An end may arrive without a start counted here. The count then stays at 0 and no signal is
// fired, but the window is told to close all the same.
void IapSystemStateObserver::CloseProgressNotice() {
    if (startedPurchases > 0) {
        --startedPurchases;
        signalBus->Fire<OfferDataChangeSignal>();
    }
    windowShower->Close(Velto::GUI::WindowType<PurchaseInProgressWindow>);
}

// While an outcome is held, a new one queues behind it even if taps are taken again, or it would
// overtake the older one.
void IapSystemStateObserver::ShowOutcome(Engine::TypeId notice) {
    // A purchase can end while the interface takes no taps, as during the streak's bonus. A notice opened then could
    // not be closed, and as it holds a running level, the bonus that would give the taps back would never end.
    if (heldOutcomes.empty() && uiInputToggler->IsEnabled()) {
        windowShower->Show(notice, WindowLayer::Foreground);
        return;
    }
    heldOutcomes.emplace_back([this, notice] { windowShower->Show(notice, WindowLayer::Foreground); });
    // One routine serves all held outcomes, since it takes the queue as it stands when the wait
    // ends.
    if (!holding.IsRunning()) {
        holding = scheduler->Run(ShowOutcomesOnceTheInterfaceListens());
    }
}

Engine::Routine IapSystemStateObserver::ShowOutcomesOnceTheInterfaceListens() {
    co_await Engine::Until([this] { return uiInputToggler->IsEnabled(); });
    // The queue is moved out first, so an outcome that arrives while the windows open cannot alter
    // the list being walked.
    for (const auto& show : std::exchange(heldOutcomes, {})) {
        show();
    }
}

}  // namespace Quarn::Pellando
