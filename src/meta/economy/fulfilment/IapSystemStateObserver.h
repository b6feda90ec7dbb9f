#pragma once

#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"
#include "velto/purchasing/IIapSystem.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class UiInputToggler;

/// Tells the player how a purchase is going: a progress notice, then one of success or of failure.
class IapSystemStateObserver {
public:
    IapSystemStateObserver();

private:
    void OnStateChanged(const Velto::Purchasing::PurchaseData& purchaseData, Velto::Purchasing::IapSystemState state);
    void CloseProgressNotice();
    void ShowOutcome(Engine::TypeId notice);
    Engine::Routine ShowOutcomesOnceTheInterfaceListens();

    Engine::Injected<Velto::Purchasing::IIapSystem> iapSystem;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<UiInputToggler> uiInputToggler;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    int startedPurchases = 0;  // that have not ended, whether or not the player has closed their notice
    std::vector<std::function<void()>> heldOutcomes;  // in the order they came
    Engine::RunningRoutine holding;
    Engine::Subscription states;
};

}  // namespace Quarn::Pellando
