#pragma once

#include "velto/backend/profile/ProfileServerData.h"
#include "velto/common/documents/ProfileData.h"

#include <span>

namespace Quarn::Pellando {

class ProfileProgressData;

/// The device's copy of the backend profile, with the progress map that is stored and uploaded.
///
/// A login keeps the device's progress only if its version is above the backend's. So while the device holds
/// changes that the backend has not acknowledged, its version stays above the last one that the backend answered.
class UserServerProfileData : public Velto::Common::ServerProfileData {
public:
    /// False until the first profile loading stage has ended. Until then the views below are empty.
    bool HasProfile() const { return !profileServerData.id.empty(); }

    const Velto::Backend::ProfileServerData& ProfileServerData() const { return profileServerData; }
    const std::optional<Velto::Backend::RegisterData>& RegisterData() const { return registerData; }
    const std::string& UserID() const { return profileServerData.id; }
    const std::string& SupportID() const { return profileServerData.supportId; }
    const std::string& SessionId() const { return profileServerData.lastSessionId; }
    int Version() const { return profileServerData.version; }
    const Velto::Backend::ProfileProgress& Progress() const { return profileServerData.progress; }
    Velto::Backend::ProfileProgress& Progress() { return profileServerData.progress; }

    /// Writes the documents into the progress map as one change. Does not save.
    void UpdateProgressData(std::span<const ProfileProgressData* const> documents);

    /// The changes since the game started; an upload notes it to learn later what its answer covers.
    int ChangeCount() const { return changeCount; }
    void AcknowledgeCommit(int commitId, int changeCountWhenSent);

    /// Whether this is the stand-in profile of a player who began offline, and `answer` has nothing to lose.
    bool CanMoveTo(const Velto::Backend::ProfileServerData& answer, std::string_view deviceId) const;

    /// Takes the profile of a login, but keeps the device's progress where that is the newer. When the login names
    /// another profile, the device's progress gives way, and is written beside the document as a copy.
    void SettleWith(Velto::Backend::ProfileServerData answer, std::string_view deviceId);

    /// These two save.
    void SetProfile(Velto::Backend::ProfileServerData profile);
    void SetRegisterData(Velto::Backend::RegisterData data);

private:
    Velto::Backend::ProfileServerData profileServerData;
    std::optional<Velto::Backend::RegisterData> registerData;
    int changeCount = 0;

    ENGINE_FIELDS(UserServerProfileData, (), profileServerData, registerData);
};

}  // namespace Quarn::Pellando
