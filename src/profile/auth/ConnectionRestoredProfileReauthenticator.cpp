#include "profile/auth/ConnectionRestoredProfileReauthenticator.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "profile/auth/ProfileAuthenticator.h"
#include "profile/commit/UserServerProfileData.h"
#include "velto/backend/BackendConfig.h"
#include "velto/http/HttpException.h"
#include "velto/purchasing/IapService.h"

namespace Quarn::Pellando {

void ConnectionRestoredProfileReauthenticator::Initialize() {
    subscription = signalBus->Subscribe<ConnectionRestoredSignal>([this] { Reauthenticate(); });
}

void ConnectionRestoredProfileReauthenticator::Reauthenticate() {
    profileAuthenticator->Authenticate({[this](const AuthResult& result) { OnSuccess(result); },
                                        [this](const std::exception_ptr& error) { OnFail(error); }});
}

void ConnectionRestoredProfileReauthenticator::OnSuccess(const AuthResult& result) {
    Engine::Log::Info("Authenticate Success!");

    // The documents in play cannot be swapped, so the answer is not applied. But a player who began offline
    // needs its id: the backend would refuse an upload, or a receipt, under the stand-in one.
    if (const auto& answer = *result.loginResponse.profile;
        userServerProfileData->CanMoveTo(answer, backendConfig->deviceId)) {
        userServerProfileData->SettleWith(answer, backendConfig->deviceId);
        iapService->Init(backendConfig->prodUrl, userServerProfileData->UserID());
    }
}

void ConnectionRestoredProfileReauthenticator::OnFail(const std::exception_ptr& error) {
    Engine::Log::Info("Authenticate Fail!");

    // The connection broke again: without a new probe nothing would bring another login and its upload.
    if (Velto::ServerApi::IsNetworkError(error)) {
        serviceConnectionInfo->SetAvailability(ServiceType::Profile, false);
    }
}

}  // namespace Quarn::Pellando
