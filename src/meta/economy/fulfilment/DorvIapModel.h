#pragma once

#include "velto/purchasing/IapModel.h"

namespace Engine {
class SignalBus;
}

namespace Velto::Backend {
struct BackendConfig;
}

namespace Quarn::Pellando {

class PurchaseProgressData;
class UserServerProfileData;

/// The game's purchase model: it knows the backend and the player, and has purchases applied by a signal.
class DorvIapModel : public Velto::Purchasing::IapModel {
public:
    void Initialize() override;
    void ApplyPurchase(const Velto::Purchasing::PurchaseData& purchaseData,
                       std::function<void(bool)> onComplete) override;

private:
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<Velto::Backend::BackendConfig> backendConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::InjectedLate<PurchaseProgressData> purchaseProgressData;

    ENGINE_FIELDS(DorvIapModel, (Velto::Purchasing::IapModel));
};

}  // namespace Quarn::Pellando
