/*
 * Keeps the stored profile and the version that decides at login whose progress wins. An update
 * raises the version and the change count, an acknowledgement sets the version from the backend's
 * answer, and a login compares both versions before it replaces the profile.
 */
#include "profile/commit/UserServerProfileData.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "profile/progress/ProfileProgressData.h"

namespace Quarn::Pellando {

void UserServerProfileData::UpdateProgressData(std::span<const ProfileProgressData* const> documents) {
    for (const ProfileProgressData* document : documents) {
        profileServerData.progress.Set(document->Type(), document->ToJson());
    }
    // The backend picks the numbers that versions start from.
    profileServerData.version = Engine::RaisedUpTo(Version(), 1);
    // Several documents passed in one call count as one change.
    ++changeCount;
}

void UserServerProfileData::AcknowledgeCommit(int commitId, int changeCountWhenSent) {
    // If the upload left at change count 4, the count is now 6 and the backend answers 10, the
    // version becomes 12: above the backend's by the two changes it has not seen.
    const int version = Engine::RaisedUpTo(commitId, changeCount - changeCountWhenSent);
    if (std::exchange(profileServerData.version, version) != version) {
        Save();
    }
}

bool UserServerProfileData::CanMoveTo(const Velto::Backend::ProfileServerData& answer,
                                      std::string_view deviceId) const {
    return UserID() == deviceId && answer.version == 0;
}

void UserServerProfileData::SettleWith(Velto::Backend::ProfileServerData answer, std::string_view deviceId) {
    // For the same profile the device must be strictly ahead: version 7 against 5 keeps its
    // progress and the 7, while 5 against 5 takes the backend's.
    if (CanMoveTo(answer, deviceId) || (UserID() == answer.id && Version() > answer.version)) {
        answer.progress = Progress();
        answer.version = std::max(Version(), Engine::RaisedUpTo(answer.version, 1));
    } else if (UserID() != answer.id && Version() > 0) {
        // The login found another profile, whose progress replaces the device's. That may hold wins that were
        // never sent, so it is kept in the save folder rather than lost.
        try {
            // The copy has to be made before SetProfile overwrites the progress. If it fails, that
            // is logged and the login's profile is still taken.
            Engine::Log::Warning("The login names another profile than the one that this device played, and its "
                                 "progress replaces the device's; that is kept as {}",
                                 SaveCopy("replaced").string());
        } catch (const std::exception& error) {
            Engine::Log::Warning("The login names another profile than the one that this device played, and its "
                                 "progress replaces the device's, which cannot be kept: {}",
                                 error.what());
        }
    }
    SetProfile(std::move(answer));
}

void UserServerProfileData::SetProfile(Velto::Backend::ProfileServerData profile) {
    profileServerData = std::move(profile);
    Save();
}

void UserServerProfileData::SetRegisterData(Velto::Backend::RegisterData data) {
    registerData = std::move(data);
    Save();
}

}  // namespace Quarn::Pellando
