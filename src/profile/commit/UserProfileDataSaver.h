#pragma once

#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"

#include <array>
#include <span>

namespace Velto::Backend {
struct BackendConfig;
class ProfileService;
}  // namespace Velto::Backend

namespace Quarn::Pellando {

class ProfileProgressData;
class ServiceConnectionInfo;
class UserServerProfileData;

/// The one way to keep changed progress: on the device at once, on the backend after a debounce.
class UserProfileDataSaver : public Engine::Tracked {
public:
    /// Pass every changed document in one call, so that they are stored together or not at all.
    template <std::derived_from<ProfileProgressData>... Documents>
    void CommitChanges(const Documents&... documents) {
        CommitChanges(std::array<const ProfileProgressData*, sizeof...(Documents)>{&documents...});
    }

    void CommitChanges(std::span<const ProfileProgressData* const> documents);

    /// Whatever is committed during `changes` reaches the disk in one write, so a crash keeps all of it or none.
    void StoreTogether(const std::function<void()>& changes);

    /// Sends the stored progress now, and takes the version that the backend answers.
    Engine::Promise<> Upload();

private:
    Engine::Routine UploadAfterDebounce();

    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Injected<Velto::Backend::ProfileService> profileService;
    Engine::Injected<Velto::Backend::BackendConfig> backendConfig;
    Engine::Injected<ServiceConnectionInfo> serviceConnectionInfo;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    Engine::RunningRoutine debounce;
    bool holdsSaves = false;
};

}  // namespace Quarn::Pellando
