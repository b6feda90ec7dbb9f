/*
 * Maps three game signals to vibration types and leaves the playing to the executor.
 */
#include "device/haptics/VibrationSignalsListener.h"

#include "device/haptics/IVibrationExecutor.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"

namespace Quarn::Pellando {

void VibrationSignalsListener::Initialize() {
    // Each call adds handlers, so a second one without Dispose between would vibrate twice.
    subscriptions += signalBus->Subscribe<UnitsMergeSignal>([this](const UnitsMergeSignal& signal) {
        // A merge the game makes by itself feels stronger than one made by hand.
        vibrationExecutor->Vibrate(signal.fromAutoMerge ? VibrationType::ShortMedium : VibrationType::ShortLight);
    });
    subscriptions += signalBus->Subscribe<LevelSaveResultSignal>([this](const LevelSaveResultSignal& signal) {
        vibrationExecutor->Vibrate(signal.isSuccess ? VibrationType::Success : VibrationType::Fail);
    });
    subscriptions += signalBus->Subscribe<BoosterActivatedSignal>([this](const BoosterActivatedSignal& signal) {
        // Types that IsBooster rejects stay without a vibration.
        if (IsBooster(signal.boosterType)) {
            vibrationExecutor->Vibrate(VibrationType::ShortMedium);
        }
    });
}

}  // namespace Quarn::Pellando
