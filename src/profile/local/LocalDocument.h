#pragma once

#include "engine/core/Describe.h"
#include "velto/common/documents/ProfileData.h"

namespace Quarn::Pellando {

/// Base of the game's local documents, most of which have nothing to do once they are read.
class LocalDocument : public Velto::Common::LocalProfileData {
public:
    void OnLoaded() override {}
};

}  // namespace Quarn::Pellando
