#pragma once

#include "foundation/sound/SoundEventType.h"

#include <map>
#include <string>
#include <vector>

namespace Quarn::Pellando {

class SoundEventComponent;

/// Lets the designer tie a kind of sound to signals, by the names of those that are marked as sound triggers.
class AudioSignalReferencesConfig {
public:
    /// The component plays once on every signal listed for the kind. Throws on a name that is no sound trigger.
    void Subscribe(SoundEventComponent& component, SoundEventType soundType) const;

    ENGINE_FIELDS(AudioSignalReferencesConfig, (), references);

private:
    std::map<SoundEventType, std::vector<std::string>> references;
};

}  // namespace Quarn::Pellando
