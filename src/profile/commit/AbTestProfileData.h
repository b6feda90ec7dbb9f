#pragma once

#include "velto/backend/abtest/AbTestData.h"
#include "velto/common/documents/ProfileData.h"

namespace Quarn::Pellando {

/// The test group that the backend last put the player in. Without one, id and group are empty.
class AbTestProfileData : public Velto::Common::ServerProfileData {
public:
    bool Active() const { return currentAbTestData && currentAbTestData->active == true; }
    std::string Id() const { return currentAbTestData ? currentAbTestData->abTestId : ""; }
    std::string Group() const { return currentAbTestData ? currentAbTestData->groupLabel : ""; }

    /// Does not save.
    void Set(std::optional<Velto::Backend::AbTestData> data) { currentAbTestData = std::move(data); }

private:
    std::optional<Velto::Backend::AbTestData> currentAbTestData;

    ENGINE_FIELDS(AbTestProfileData, (), currentAbTestData);
};

}  // namespace Quarn::Pellando
