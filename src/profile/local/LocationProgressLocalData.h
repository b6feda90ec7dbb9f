/*
 * Holds the build progress as one observable number; both methods that move it end in SetProgress,
 * which saves straight after setting the value.
 */
#pragma once

#include "profile/local/LocalDocument.h"
#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

/// How much of the current location is built, from 0 to 1.
class LocationProgressLocalData : public LocalDocument {
public:
    void OnGenerate() override { currentLocationProgress.SetValue(0); }

    void SetProgress(float value) {
        currentLocationProgress.SetValue(value);
        Save();
    }

    // Adds to the present value: 0.25 on top of 0.5 stores 0.75.
    void AddProgress(float value) { SetProgress(currentLocationProgress.Value() + value); }

    Velto::Common::ObservablePropertyFloat currentLocationProgress;

    ENGINE_FIELDS(LocationProgressLocalData, (), currentLocationProgress);
};

}  // namespace Quarn::Pellando
