/*
 * Provides the payment and the detour to the bank that the selling windows share. TryPay only
 * changes the currency and fires the activity signal; LeaveForBank swaps the window for the bank
 * and leaves a callback to bring the offer back.
 */
#include "ui/windows/levelshop/CoinPurchaseWindow.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/EconomySignals.h"
#include "profile/counters/CurrencyProgressData.h"
#include "ui/windows/shop/BankWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(CoinPurchaseWindow);

void CoinPurchaseWindow::ShowBank() {
    OpenBank();
}

BankWindow* CoinPurchaseWindow::OpenBank() {
    return windowShower->Show<BankWindow>(Velto::GUI::WindowLayer::Foreground);
}

bool CoinPurchaseWindow::TryPay(const Price& price, int itemId, std::string source) {
    const auto coins = [this] {
        // A missing counter reads as 0.
        const auto* counter = currencyProgressData->TryGetValue(CurrencyType::Soft);
        return counter ? counter->Value() : 0;
    };
    // Read before the subtraction for the report: 500 coins and a price of 100 give from 500 to
    // 400. A failed payment reports nothing.
    const int before = coins();
    if (!currencyProgressData->TrySubtractValue(price.currencyType, price.amount)) {
        return false;
    }
    signalBus->Fire(
        CurrencyActivitySignal{.id = itemId, .key = std::move(source), .productId = {}, .from = before, .to = coins()});
    return true;
}

void CoinPurchaseWindow::LeaveForBank(std::function<void()> reopen) {
    // Without a bank the window stays open and `reopen` is dropped.
    if (BankWindow* bank = OpenBank()) {
        bank->WhenClosed(std::move(reopen));
        // The qualified call bypasses overrides; GainLivesWindow::Close would otherwise take the
        // player out of the level.
        WindowBase::Close();
    }
}

}  // namespace Quarn::Pellando
