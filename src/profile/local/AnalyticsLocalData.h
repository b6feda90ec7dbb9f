#pragma once

#include "engine/core/Math.h"
#include "profile/local/LocalDocument.h"
#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

/// What the analytics reporters count on the device.
class AnalyticsLocalData : public LocalDocument {
public:
    void OnGenerate() override { levelNumber.SetValue(0); }

    void IncreaseLevelNumber() {
        levelNumber.SetValue(Engine::RaisedUpTo(levelNumber.Value(), 1));
        Save();
    }

    void SetFirstBankOpen() {
        if (!firstBankOpen.Value()) {
            firstBankOpen.SetValue(true);
            Save();
        }
    }

    Velto::Common::ObservablePropertyInt levelNumber;
    Velto::Common::ObservablePropertyBool firstBankOpen;  // of this run: it is not stored

    ENGINE_FIELDS(AnalyticsLocalData, (), levelNumber);
};

}  // namespace Quarn::Pellando
