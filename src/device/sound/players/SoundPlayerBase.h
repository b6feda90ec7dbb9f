#pragma once

#include "engine/audio/EventInstance.h"
#include "engine/inject/Injected.h"

#include <optional>

namespace Quarn::Pellando {

/// Plays audio events by path: any number of one-shots, and one loop, which ends with the player.
/// An empty path plays nothing and leaves the loop alone.
class SoundPlayerBase {
public:
    virtual ~SoundPlayerBase() { StopLoop(); }

    /// The result can stop the sound early.
    virtual std::optional<Engine::EventInstance> Play(std::string_view path);

    /// Starts from the beginning, also when that path is looping already.
    void PlayLoop(std::string_view path);
    void PlayLoop(std::string_view path, std::string_view name, float value);
    void SetParameters(std::string_view name, float value) { loop.SetParameter(name, value); }
    void StopLoop() { loop.StopAndRelease(); }

protected:
    SoundPlayerBase() = default;

private:
    Engine::Injected<Engine::Audio> audio;
    Engine::EventInstance loop;
};

/// A player that heeds no setting.
class SimpleSoundPlayer : public SoundPlayerBase {};

}  // namespace Quarn::Pellando
