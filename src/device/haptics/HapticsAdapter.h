/*
 * Translates the game's vibration types into device presets, one preset for each type.
 */
#pragma once

#include "device/haptics/IVibrationExecutor.h"
#include "engine/inject/Injected.h"
#include "engine/services/IHaptics.h"

namespace Quarn::Pellando {

/// Plays the game's vibrations as presets of the device.
class HapticsAdapter : public IVibrationExecutor {
public:
    void Vibrate(VibrationType type) override {
        // The short types play a stronger preset than their names suggest: ShortLight is a medium
        // impact, ShortMedium a heavy one. A new type needs its own case, or it plays nothing.
        switch (type) {
            case VibrationType::ShortLight: haptics->Play(Engine::HapticPreset::MediumImpact); break;
            case VibrationType::ShortMedium: haptics->Play(Engine::HapticPreset::HeavyImpact); break;
            case VibrationType::Fail: haptics->Play(Engine::HapticPreset::Failure); break;
            case VibrationType::Success: haptics->Play(Engine::HapticPreset::Success); break;
        }
    }

private:
    Engine::Injected<Engine::IHaptics> haptics;
};

}  // namespace Quarn::Pellando
