#pragma once

#include "engine/core/Math.h"
#include "profile/counters/ValueInterfaces.h"
#include "profile/local/LocalDocument.h"

namespace Quarn::Pellando {

/// How far along the map the player has been shown to be.
class MapProgressLocalData : public LocalDocument, public IMapProgressIncrementor {
public:
    void OnGenerate() override { currentLevel.SetValue(0); }

    void IncreaseLevel() {
        currentLevel.SetValue(Engine::RaisedUpTo(currentLevel.Value(), 1));
        Save();
    }

    void Increment() override { IncreaseLevel(); }

    Velto::Common::ObservablePropertyInt currentLevel;

    ENGINE_FIELDS(MapProgressLocalData, (), currentLevel);
};

}  // namespace Quarn::Pellando
