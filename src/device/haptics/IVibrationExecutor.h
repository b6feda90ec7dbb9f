#pragma once

namespace Quarn::Pellando {

enum class VibrationType { ShortLight, ShortMedium, Fail, Success };

/// Lets the player feel what happened.
class IVibrationExecutor {
public:
    virtual ~IVibrationExecutor() = default;
    virtual void Vibrate(VibrationType type) = 0;
};

}  // namespace Quarn::Pellando
