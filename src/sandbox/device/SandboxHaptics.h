#pragma once

#include "engine/core/Log.h"
#include "engine/services/IHaptics.h"

#include <vector>

namespace Sandbox {

/// Stands in for the vibration motor that a desktop lacks: it keeps and logs what it was asked to play.
class SandboxHaptics : public Engine::IHaptics {
public:
    void SetActive(bool value) override { active = value; }

    void Play(Engine::HapticPreset preset) override {
        if (active) {
            Engine::Log::Info("Haptics: {}", Engine::EnumName(preset));
            played.push_back(preset);
        }
    }

    const std::vector<Engine::HapticPreset>& Played() const { return played; }

private:
    std::vector<Engine::HapticPreset> played;
    bool active = true;
};

}  // namespace Sandbox
