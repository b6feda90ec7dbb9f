#pragma once

#include "engine/core/Log.h"
#include "engine/services/IHaptics.h"

#include <deque>

namespace Sandbox {

/// Stands in for the vibration motor that a desktop lacks: it logs what it is asked to play and keeps the latest.
class SandboxHaptics : public Engine::IHaptics {
public:
    void SetActive(bool value) override { active = value; }

    void Play(Engine::HapticPreset preset) override {
        if (active) {
            Engine::Log::Info("Haptics: {}", Engine::EnumName(preset));
            played.push_back(preset);
            if (played.size() > KeptCount) {
                played.pop_front();
            }
        }
    }

    const std::deque<Engine::HapticPreset>& Played() const { return played; }

private:
    static constexpr std::size_t KeptCount = 32;

    std::deque<Engine::HapticPreset> played;
    bool active = true;
};

}  // namespace Sandbox
