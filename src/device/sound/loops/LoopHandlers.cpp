/*
 * Keeps music and ambience in step with the game's state, its focus and the settings switches.
 * Signals such as a level load start or stop a loop directly, while focus and switches pass
 * through `SetPlaying`, which either stops the loop or lets the subclass pick one in
 * `PlayCurrent`. That choice reads `GameStateInfo`, which must therefore have handled a change of
 * state before these handlers do. For a location's ambience two handlers use the same player id:
 * one starts the loop, the other restores it.
 */
#include "device/sound/loops/LoopHandlers.h"

#include "device/sound/loops/GameStateInfo.h"
#include "foundation/signals/ApplicationSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/SettingsSignals.h"
#include "profile/local/GameSettingsLocalData.h"
#include "profile/progress/LocationProgressData.h"
#include "simulation/levels/LevelLoadSignal.h"

#include <algorithm>

namespace Quarn::Pellando {
namespace {

constexpr std::string_view MetaMusic = "event:/music/music_meta";
constexpr std::string_view CoreMusic = "event:/music/music_core";

}  // namespace

// One signal type serves several switches, so each handler filters by its kind. A state of true
// starts the loop, even though the kinds passed in are named mute.
void LoopSoundHandler::FollowSwitch(SoundEventType kind, GameSettingType setting) {
    On<SetAudioStateSignal>([this, kind, setting](const SetAudioStateSignal& signal) {
        if (signal.soundType == kind) {
            // The player reads the setting, and the settings panel may not have stored it yet.
            settings->ToggleSetting(setting, signal.state);
            SetPlaying(signal.state);
        }
    });
}

void LoopSoundHandler::FollowFocus() {
    On<ApplicationFocusSignal>([this](const ApplicationFocusSignal& signal) { SetPlaying(signal.hasFocus); });
}

void LoopSoundHandler::SetPlaying(bool playing) {
    if (playing) {
        PlayCurrent();
    } else {
        player->StopLoop();
    }
}

void MusicToggleEventsHandler::Initialize() {
    On<GoToMetaSignal>([this] { player->PlayMusic(MetaMusic); });
    On<LevelLoadSignal>([this] { player->PlayMusic(CoreMusic); });
    // Sets a parameter on the player rather than starting another track.
    On<FiveSecondLeftSignal>([this] { player->SetCommonTrigger(SoundTriggerType::FiveSecondLeft); });
    FollowFocus();
    FollowSwitch(SoundEventType::mute_music, GameSettingType::AudioMusic);
}

// Worked out afresh instead of remembered: if music was off when the level loaded and is switched
// on halfway, the level's tune starts and not the menu's.
void MusicToggleEventsHandler::PlayCurrent() {
    player->PlayMusic(gameStateInfo->IsMetaState() ? MetaMusic : CoreMusic);
}

void MetaAmbientSoundEventsHandler::Initialize() {
    // Only notes the location for a later restart; `LocationItemSoundEventsHandler` starts the
    // loop on this same signal.
    On<OnLocationCreateSignal>([this](const OnLocationCreateSignal& signal) { locationType = signal.locationType; });
    On<LocationItemShowSignal>([this](const LocationItemShowSignal& signal) { OnBuildStage(signal.triggerType); });
    On<LocationItemBuildSignal>([this](const LocationItemBuildSignal& signal) { OnBuildStage(signal.triggerType); });
    On<LevelLoadSignal>([this] { player->StopLoop(); });
    FollowFocus();
    FollowSwitch(SoundEventType::mute_sounds, GameSettingType::AudioSfx);
}

void MetaAmbientSoundEventsHandler::PlayCurrent() {
    // In a level there is no menu ambience to restore, so regaining focus there starts nothing.
    if (gameStateInfo->IsMetaState()) {
        player->PlayLoop(locationType);
        // Comes after the loop's start so that the restarted ambience resumes at the stage
        // reached.
        player->SetLocationTrigger(lastTriggerNumber);
    }
}

// The player gets the stage just reported, while the field keeps the highest for a restart. After
// stages ranked 1, 3 and 2, the player was last given 2, but a restart sets 3. This relies on the
// enum's values rising with the stage.
void MetaAmbientSoundEventsHandler::OnBuildStage(SoundTriggerType trigger) {
    lastTriggerNumber = std::max(lastTriggerNumber, trigger);
    player->SetLocationTrigger(trigger);
}

void GameplayAmbientSoundEventHandler::Initialize() {
    // Needs the state to have left the menu already, or `PlayCurrent` would return without
    // starting a loop.
    On<LevelLoadSignal>([this] { PlayCurrent(); });
    On<GoToMetaSignal>([this] { player->StopLoop(); });
    FollowSwitch(SoundEventType::mute_sounds, GameSettingType::AudioSfx);
}

void GameplayAmbientSoundEventHandler::PlayCurrent() {
    if (gameStateInfo->IsMetaState()) {
        return;
    }
    switch (locationProgress->CurrentLocationType()) {
        case LocationType::Castle:
        case LocationType::Pool:
        case LocationType::Courtyard: player->PlayLoop(SoundEventType::amb_gameplay_outdoor); break;
        case LocationType::Reception:
        case LocationType::Playroom: player->PlayLoop(SoundEventType::amb_gameplay_indoor); break;
        // A location in neither group starts no loop.
        default: break;
    }
}

void LocationItemSoundEventsHandler::Initialize() {
    On<OnLocationCreateSignal>([this](const OnLocationCreateSignal& signal) { player->PlayLoop(signal.locationType); });
    On<LocationItemBuildSignal>([this](const LocationItemBuildSignal& signal) {
        player->Play(signal.soundPath);
        // An item can have a building sound without moving the ambience to another stage.
        if (signal.triggerType != SoundTriggerType::None) {
            player->SetLocationTrigger(signal.triggerType);
        }
    });
    PlayOn<OnLocationItemBuiltSignal>(SoundEventType::ui_building_glow);
    PlayOn<FinishRebuildingLocationItemsSignal>(SoundEventType::ui_building_glow);
    On<LevelLoadSignal>([this] { player->StopLoop(); });
}

}  // namespace Quarn::Pellando
