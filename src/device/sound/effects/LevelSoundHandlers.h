#pragma once

#include "device/sound/SoundEventsHandler.h"

#include <string>
#include <vector>

namespace Quarn::Pellando {

/// Plays each merge one step of the scale higher while the combo lasts.
class MergeSoundEventsHandler : public SoundEventsHandler {
public:
    void Initialize() override;

private:
    std::vector<std::string> mergeSoundPath;
    int currentComboNumber = 0;
};

/// Plays a sting with each praise of a combo streak.
class AnnounceSoundEventsHandler : public SoundEventsHandler {
public:
    void Initialize() override;
};

/// Plays the boosters, and ends the hint's twinkle with its marks.
class BoostersSoundEventsHandler : public SoundEventsHandler {
public:
    void Initialize() override;

private:
    void StopHintMarkSound();

    std::optional<Engine::EventInstance> boosterHintMarkSound;
};

/// Plays the pre-boosters as they take effect.
class PreboostersSoundEventsHandler : public SoundEventsHandler {
public:
    void Initialize() override;
};

/// Plays the jingles that end a level.
class JingleEventsHandler : public SoundEventsHandler {
public:
    void Initialize() override;
};

/// Plays the knock of each unit that lands on the board.
class GameplaySoundHandler : public SoundEventsHandler {
public:
    void Initialize() override;
};

/// The place for a sound at the end of a location's rebuilding; the glow there is the item handler's.
class AudioSFXToggleEventsHandler : public SoundEventsHandler {
public:
    void Initialize() override;
};

}  // namespace Quarn::Pellando
