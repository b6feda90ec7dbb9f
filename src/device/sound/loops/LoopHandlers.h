#pragma once

#include "device/sound/SoundEventsHandler.h"

namespace Quarn::Pellando {

class GameStateInfo;
class LocationProgressData;
enum class GameSettingType;

/// Base of the handlers that keep one loop going on a shared player.
class LoopSoundHandler : public SoundEventsHandler {
protected:
    using SoundEventsHandler::SoundEventsHandler;

    /// Starts the loop that fits the moment, if there is one.
    virtual void PlayCurrent() = 0;

    /// The settings switch of that kind stores `setting`, and starts or stops the loop.
    void FollowSwitch(SoundEventType kind, GameSettingType setting);
    /// The loop stops while the game is in the background.
    void FollowFocus();

    Engine::Injected<GameStateInfo> gameStateInfo;

private:
    void SetPlaying(bool playing);

    Engine::Injected<GameSettingsLocalData> settings;
};

/// Plays the menu's tune or the level's.
class MusicToggleEventsHandler : public LoopSoundHandler {
public:
    MusicToggleEventsHandler() : LoopSoundHandler("Music") {}
    void Initialize() override;

private:
    void PlayCurrent() override;
};

/// Brings the location's ambience back, with the highest build stage reached, after a switch or a loss of focus.
class MetaAmbientSoundEventsHandler : public LoopSoundHandler {
public:
    MetaAmbientSoundEventsHandler() : LoopSoundHandler("LocationSounds") {}
    void Initialize() override;

private:
    void PlayCurrent() override;
    void OnBuildStage(SoundTriggerType trigger);

    LocationType locationType{};
    SoundTriggerType lastTriggerNumber = SoundTriggerType::None;
};

/// Plays the air of the current location, outdoors or indoors, under a level.
class GameplayAmbientSoundEventHandler : public LoopSoundHandler {
public:
    GameplayAmbientSoundEventHandler() : LoopSoundHandler("GameplayAmbient") {}
    void Initialize() override;

private:
    void PlayCurrent() override;

    Engine::InjectedLate<LocationProgressData> locationProgress;
};

/// Starts a location's ambience, and plays the building of its items.
class LocationItemSoundEventsHandler : public SoundEventsHandler {
public:
    LocationItemSoundEventsHandler() : SoundEventsHandler("LocationSounds") {}
    void Initialize() override;
};

}  // namespace Quarn::Pellando
