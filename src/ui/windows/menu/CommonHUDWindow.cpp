/*
 * Shows the counters and keeps one button for each offer that can still be had. Show fills the
 * buttons and then listens for offer changes, and each change builds them anew until Close stops
 * listening. The other methods open the windows behind the buttons.
 */
#include "ui/windows/menu/CommonHUDWindow.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/WindowSignals.h"
#include "meta/bank/Subpacks.h"
#include "meta/offers/OfferButton.h"
#include "profile/progress/PurchaseProgressData.h"
#include "ui/windows/animation/WindowAnimators.h"
#include "ui/windows/menu/EarnStarsWindow.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "ui/windows/shop/BankWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(CommonHUDWindow);

std::shared_ptr<Velto::GUI::IWindowAnimator> CommonHUDWindow::GetWindowAnimator() {
    return std::make_shared<MoveToWindowAnimator>(*scheduler, AnimatedRectTransform(), GetCanvasGroup(),
                                                  *animationConfig);
}

void CommonHUDWindow::Show() {
    WindowBase::Show();
    // The signal only tells of later changes, so the first fill is made by hand.
    UpdateOfferButtons();
    offerChanges = signalBus->Subscribe<OfferDataChangeSignal>(this, &CommonHUDWindow::UpdateOfferButtons);
    windowsContainer->ForgetWindowsSequence();
}

void CommonHUDWindow::Close() {
    // Let go before the base closes, so a late offer change no longer rebuilds the buttons.
    offerChanges.Reset();
    WindowBase::Close();
}

void CommonHUDWindow::UpdateOfferButtons() {
    // Starting from an empty container keeps a repeated signal from doubling the buttons.
    DiscardChildren(*offersContainer);
    for (const auto& [productId, run] : purchaseProgressData->Offers()) {
        // An endless offer gets its button even if its run counts as closed; a timed one loses it
        // on closing.
        if (run.IsTimeEndless() || !run.IsClosed()) {
            offerButton.Instantiate<OfferButton>(*offersContainer).Setup(productId);
        }
    }
}

void CommonHUDWindow::ShowBankWindow() {
    if (auto* bank = windowShower->Show<BankWindow>(WindowLayer::Foreground)) {
        bank->IgnoreServiceConnectionInfo();
    }
}

void CommonHUDWindow::ShowSettingsWindow() {
    windowShower->Show<SettingsWindow>(WindowLayer::Foreground);
    signalBus->Fire(OnWindowShowSignal{"preference", "press"});
}

void CommonHUDWindow::ShowEarnStarsWindow() {
    windowShower->Show<EarnStarsWindow>(WindowLayer::Foreground);
}

}  // namespace Quarn::Pellando
