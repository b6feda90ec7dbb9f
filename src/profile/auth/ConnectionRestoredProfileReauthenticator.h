/*
 * Waits for the signal that the connection is restored and then runs a full authentication, with
 * OnSuccess and OnFail as its callbacks. Success may move an offline player to the answered id,
 * while a network error marks the profile service unavailable again.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

#include <exception>

namespace Engine {
class SignalBus;
}

namespace Velto::Backend {
struct BackendConfig;
}

namespace Velto::Purchasing {
class IIapService;
}

namespace Quarn::Pellando {

struct AuthResult;
class ProfileAuthenticator;
class ServiceConnectionInfo;
class UserServerProfileData;

/// Logs in again when the backend is back, which also uploads what was played in the meantime.
class ConnectionRestoredProfileReauthenticator : public Engine::IInitializable, public Engine::IDisposable {
public:
    void Initialize() override;
    // The subscribed callback captures this, so the subscription must end before the object does.
    void Dispose() override { subscription.Reset(); }

private:
    void Reauthenticate();
    void OnSuccess(const AuthResult& result);
    // Errors other than network ones are only logged and leave the availability as it was.
    void OnFail(const std::exception_ptr& error);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<ProfileAuthenticator> profileAuthenticator;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<Velto::Backend::BackendConfig> backendConfig;
    Engine::Injected<ServiceConnectionInfo> serviceConnectionInfo;
    Engine::Injected<Velto::Purchasing::IIapService> iapService;
    Engine::Subscription subscription;
};

}  // namespace Quarn::Pellando
