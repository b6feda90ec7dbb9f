#pragma once

#include "foundation/economy/Price.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class BankWindow;
class CurrencyProgressData;
class UserProfileDataSaver;

/// Base of the windows that sell something for coins at the moment it is needed.
class CoinPurchaseWindow : public Velto::GUI::WindowBase {
public:
    void ShowBank();

protected:
    /// Takes the price and reports it. The caller commits the currency, together with what it has bought.
    bool TryPay(const Price& price, int itemId, std::string source = {});

    BankWindow* OpenBank();

    /// Makes way for the bank, without what closing this window otherwise does. `reopen` outlives the window.
    void LeaveForBank(std::function<void()> reopen);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<CurrencyProgressData> currencyProgressData;
    Engine::Injected<UserProfileDataSaver> userProfileDataSaver;

private:
    ENGINE_FIELDS(CoinPurchaseWindow, (Velto::GUI::WindowBase), ShowBank);
};

}  // namespace Quarn::Pellando
