#pragma once

#include "engine/core/Routine.h"
#include "profile/auth/AuthRequest.h"

namespace Velto::Backend {
struct BackendConfig;
class ProfileService;
}  // namespace Velto::Backend

namespace Quarn::Pellando {

class RequestFailTryCounter;
class UserProfileDataSaver;
class UserServerProfileData;

/// Logs in, registers when that fails, starts a session and uploads the stored progress. The third failure of
/// an attempt ends it: as a failure before the login has succeeded, with a session id of our own after.
class ProfileAuthenticator : public Engine::Tracked {
public:
    /// Replaces an attempt that is still under way.
    void Authenticate(AuthRequest request) { attempt = scheduler->Run(Attempt(std::move(request))); }

    /// Links the main token to the stored profile.
    void SyncProfile(std::function<void()> onSyncSuccess, std::function<void()> onSyncFail);

private:
    Engine::Routine Attempt(AuthRequest request);
    Engine::Promise<Velto::Backend::LoginResponse> Login(const AuthRequest& request);
    Engine::Promise<Velto::Backend::RegisterData> Register(const AuthRequest& request);
    Engine::Routine StartSession(Velto::Backend::ProfileServerData& profile);

    Engine::Injected<Velto::Backend::ProfileService> profileService;
    Engine::Injected<Velto::Backend::BackendConfig> backendConfig;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<UserProfileDataSaver> dataSaver;
    Engine::Injected<IAuthTokenProvider> tokenProvider;
    Engine::Injected<RequestFailTryCounter> tryCounter;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    Engine::RunningRoutine attempt;
};

}  // namespace Quarn::Pellando
