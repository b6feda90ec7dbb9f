#pragma once

#include "engine/core/Describe.h"

namespace Engine {

ENGINE_DEFINE_ENUM(HapticPreset, MediumImpact, HeavyImpact, Success, Failure);

/// The device's vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// While haptics are not active, `Play` does nothing.
    virtual void SetActive(bool active) = 0;
    virtual void Play(HapticPreset preset) = 0;
};

}  // namespace Engine
