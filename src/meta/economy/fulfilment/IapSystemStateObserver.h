#pragma once

#include "backend/purchasing/IIapSystem.h"
#include "engine/inject/Injected.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

/// Tells the player how a purchase is going: a progress notice, then one of success or of failure.
class IapSystemStateObserver {
public:
    IapSystemStateObserver();

private:
    void OnStateChanged(const Velto::Purchasing::PurchaseData& purchaseData, Velto::Purchasing::IapSystemState state);
    void CloseProgressNotice();

    Engine::Injected<Velto::Purchasing::IIapSystem> iapSystem;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<Engine::SignalBus> signalBus;
    int startedPurchases = 0;  // that have not ended, whether or not the player has closed their notice
    Engine::Subscription states;
};

}  // namespace Quarn::Pellando
