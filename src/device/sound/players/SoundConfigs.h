#pragma once

#include "foundation/locations/LocationType.h"
#include "foundation/sound/SoundEventType.h"
#include "foundation/sound/SoundTriggerType.h"

#include <string>
#include <vector>

namespace Quarn::Pellando {

struct SoundTableEntry {
    SoundEventType soundEventType{};
    std::string soundPath;

    ENGINE_FIELDS(SoundTableEntry, (), soundEventType, soundPath);
};

/// The event behind each kind of sound.
struct SoundTableConfig {
    std::vector<SoundTableEntry> soundTable;

    /// Empty for a kind without a row.
    std::string_view GetPath(SoundEventType kind) const;

    ENGINE_FIELDS(SoundTableConfig, (), soundTable);
};

struct LocationSoundObject {
    LocationType locationType{};
    std::string soundPath;

    ENGINE_FIELDS(LocationSoundObject, (), locationType, soundPath);
};

/// The ambience loop of each location.
struct LocationTypeSoundConfig {
    std::vector<LocationSoundObject> locationSounds;

    /// Empty for a location without a row.
    std::string_view GetPath(LocationType location) const;

    ENGINE_FIELDS(LocationTypeSoundConfig, (), locationSounds);
};

struct SoundTriggerObject {
    SoundTriggerType triggerType{};
    std::string soundPath;    // the event that has the parameter: for the designer, not for playing
    std::string triggerName;  // the parameter
    float value = 0;

    ENGINE_FIELDS(SoundTriggerObject, (), triggerType, soundPath, triggerName, value);
};

/// The event parameter that each trigger sets.
struct SoundTriggerConfig {
    std::vector<SoundTriggerObject> triggerTable;

    const SoundTriggerObject* GetTriggerObject(SoundTriggerType trigger) const;

    ENGINE_FIELDS(SoundTriggerConfig, (), triggerTable);
};

/// The triggers of the locations' build stages.
struct LocationSoundTriggerConfig : SoundTriggerConfig {
    ENGINE_FIELDS(LocationSoundTriggerConfig, (SoundTriggerConfig));
};

/// The triggers that hold in every location.
struct CommonSoundTriggerConfig : SoundTriggerConfig {
    ENGINE_FIELDS(CommonSoundTriggerConfig, (SoundTriggerConfig));
};

}  // namespace Quarn::Pellando
