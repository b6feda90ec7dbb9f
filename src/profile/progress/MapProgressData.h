#pragma once

#include "foundation/common/values/ObservableProperty.h"
#include "profile/progress/ProfileProgressData.h"

namespace Quarn::Pellando {

/// The player's place on the map, as the backend keeps it.
class MapProgressData : public ProfileProgressData {
public:
    Velto::Common::ObservablePropertyInt currentLevel;

    ENGINE_FIELDS(MapProgressData, (), currentLevel);
};

}  // namespace Quarn::Pellando
