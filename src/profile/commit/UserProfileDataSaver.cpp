/*
 * Writes changed progress documents into the stored profile, saves them at once unless a group is
 * open, and sends the progress to the backend after a delay. Commits made while the delay runs
 * share one upload, since the progress is read only when it is sent.
 */
#include "profile/commit/UserProfileDataSaver.h"

#include "engine/core/Log.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "profile/commit/UserServerProfileData.h"
#include "velto/backend/profile/ProfileService.h"

namespace Quarn::Pellando {

void UserProfileDataSaver::CommitChanges(std::span<const ProfileProgressData* const> documents) {
    if (documents.empty()) {
        Engine::Log::Warning("Empty progress data to update for saving");
        return;
    }
    userServerProfileData->UpdateProgressData(documents);
    if (!holdsSaves) {
        userServerProfileData->Save();
    }
    // A running delay is not restarted: if it lasts 5 seconds, commits at 0 and 3 seconds both
    // leave at 5.
    if (!debounce.IsRunning()) {
        debounce = scheduler->Run(UploadAfterDebounce());
    }
}

void UserProfileDataSaver::StoreTogether(const std::function<void()>& changes) {
    // The former flag is kept for nested calls: the inner one restores true and skips the save,
    // the outermost restores false and writes once.
    const bool wasHolding = std::exchange(holdsSaves, true);
    Engine::CallLogged(changes);
    holdsSaves = wasHolding;
    if (!holdsSaves) {
        userServerProfileData->Save();
    }
}

Engine::Promise<> UserProfileDataSaver::Upload() {
    UserServerProfileData& stored = *userServerProfileData;
    // The change count is captured as the request is built, so changes made while it is under way
    // still count as unsent when the answer arrives.
    return profileService
        ->CommitProgress({.profileProgress = stored.Progress(),
                          .profileId = stored.UserID(),
                          .sessionId = stored.SessionId(),
                          .commitId = stored.Version()})
        .Then(Guard([&stored, changeCount = stored.ChangeCount()](const Velto::Backend::CommitResponse& answer) {
            stored.AcknowledgeCommit(answer.commitId, changeCount);
        }));
}

Engine::Routine UserProfileDataSaver::UploadAfterDebounce() {
    co_await Engine::RealSeconds(backendConfig->commitProfileDataDebounceTime);

    // There is no retry: what was not sent travels with the next upload, or with the one after a re-login.
    Upload().Done(Guard([this] { serviceConnectionInfo->SetAvailability(ServiceType::Profile, true); }),
                  Guard([this](const std::exception_ptr& error) {
                      // Other errors leave the availability as it was.
                      if (Velto::ServerApi::IsNetworkError(error)) {
                          serviceConnectionInfo->SetAvailability(ServiceType::Profile, false);
                      }
                  }));
}

}  // namespace Quarn::Pellando
