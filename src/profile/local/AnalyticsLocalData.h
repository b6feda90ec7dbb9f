#pragma once

#include "foundation/common/values/ObservableProperty.h"
#include "profile/local/LocalDocument.h"

#include <algorithm>
#include <limits>

namespace Quarn::Pellando {

/// What the analytics reporters count on the device.
class AnalyticsLocalData : public LocalDocument {
public:
    void OnGenerate() override { levelNumber.SetValue(0); }

    void IncreaseLevelNumber() {
        levelNumber.SetValue(std::min(levelNumber.Value(), std::numeric_limits<int>::max() - 1) + 1);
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
