/*
 * Authenticates the player and holds the loading back until the profile is usable. Success and
 * failure take different paths to a profile in the shared user data: one settles the server's
 * answer with the stored copy, the other keeps the stored copy or makes a default. Both paths then
 * meet in Finish, which completes the progress, binds it to the project's scope, records whether
 * the profile service is available and releases the waiting routine.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "profile/auth/ProfileAuthenticator.h"
#include "profile/commit/ProfileProgressBinder.h"
#include "profile/commit/UserServerProfileData.h"
#include "velto/backend/BackendConfig.h"
#include "velto/common/loading/LoadingStage.h"

namespace Quarn::Pellando {

/// Logs in, settles whose progress holds and binds the progress documents. Offline it goes on with what is stored.
class ProfileLoadingStage : public Velto::Common::LoadingStage {
public:
    Engine::Routine Load() override {
        profileAuthenticator->Authenticate({Guard([this](const AuthResult& result) { OnSuccess(result); }),
                                            Guard([this](const std::exception_ptr&) { OnFail(); })});
        // The answer arrives through the callbacks, so the routine waits for the flag that Finish
        // sets on either path.
        co_await Engine::Until([this] { return loaded; });
    }

private:
    void OnSuccess(const AuthResult& result) {
        // Where the backend's copy wins, a value in it that cannot be read is taken from the device's, if that is
        // the same player's.
        const auto& answer = *result.loginResponse.profile;
        // A copy, not a reference: settling may change the stored progress, and the device's
        // values must still be at hand afterwards. It stays empty when the stored profile belongs
        // to another player, so one player's values never fill another's gaps.
        std::optional<Velto::Backend::ProfileProgress> deviceProgress;
        if (userServerProfileData->UserID() == answer.id) {
            deviceProgress = userServerProfileData->Progress();
        }
        userServerProfileData->SettleWith(answer, backendConfig->deviceId);
        Finish(true, deviceProgress ? &*deviceProgress : nullptr);
    }

    void OnFail() {
        // A stored profile is kept as it is; only a device without one gets a default, made from
        // its device id.
        if (!userServerProfileData->HasProfile()) {
            userServerProfileData->SetProfile(
                Velto::Backend::ProfileServerData::CreateDefault(backendConfig->deviceId));
        }
        Finish(false);
    }

    void Finish(bool isOnline, const Velto::Backend::ProfileProgress* deviceProgress = nullptr) {
        Velto::Backend::ProfileProgress& progress = userServerProfileData->Progress();
        // Missing sections are filled before the binding, so that the documents are bound to
        // complete progress. The start progress is the source for a new player, and deviceProgress
        // is null when offline or when the ids differ.
        ProfileProgressBinder::FillMissingSections(
            progress, Velto::Backend::ProfileStartProgressProvider::Get(*backendConfig, *resources), deviceProgress);
        ProfileProgressBinder::BindProgress(progress, scenes->Project().Scope());
        serviceConnectionInfo->SetAvailability(ServiceType::Profile, isOnline);
        // Set last, since the loading goes on as soon as this is true.
        loaded = true;
    }

    Engine::Injected<ProfileAuthenticator> profileAuthenticator;
    Engine::Injected<ServiceConnectionInfo> serviceConnectionInfo;
    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<Velto::Backend::BackendConfig> backendConfig;
    Engine::Injected<Engine::Scenes> scenes;
    Engine::Injected<Engine::Resources> resources;
    bool loaded = false;

    ENGINE_FIELDS(ProfileLoadingStage, ());
};

ENGINE_REGISTER(Velto::Common::LoadingStage, ProfileLoadingStage);

}  // namespace Quarn::Pellando
