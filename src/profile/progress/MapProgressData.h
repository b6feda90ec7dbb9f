#pragma once

#include "profile/progress/ProfileProgressData.h"
#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

/// The player's place on the map, as the backend keeps it.
class MapProgressData : public ProfileProgressData {
public:
    Velto::Common::ObservablePropertyInt currentLevel;

    ENGINE_FIELDS(MapProgressData, (), currentLevel);
};

}  // namespace Quarn::Pellando
