/*
 * Finds rows of the sound tables by a linear search that stops at the first match, so a later
 * duplicate of a key is never reached. A missing row gives an empty path, which SoundPlayerBase
 * takes as nothing to play.
 */
#include "device/sound/players/SoundConfigs.h"

#include <algorithm>

namespace Quarn::Pellando {

std::string_view SoundTableConfig::GetPath(SoundEventType kind) const {
    const auto row = std::ranges::find(soundTable, kind, &SoundTableEntry::soundEventType);
    // The view points into the row's own string, so it is valid only until the table changes.
    return row == soundTable.end() ? std::string_view() : row->soundPath;
}

std::string_view LocationTypeSoundConfig::GetPath(LocationType location) const {
    const auto row = std::ranges::find(locationSounds, location, &LocationSoundObject::locationType);
    return row == locationSounds.end() ? std::string_view() : row->soundPath;
}

const SoundTriggerObject* SoundTriggerConfig::GetTriggerObject(SoundTriggerType trigger) const {
    const auto row = std::ranges::find(triggerTable, trigger, &SoundTriggerObject::triggerType);
    return row == triggerTable.end() ? nullptr : &*row;
}

}  // namespace Quarn::Pellando
