/*
 * Carries changes of settings, audio, consent and Apple sync to their listeners as plain values.
 */
#pragma once

#include "foundation/settings/GameSettingType.h"
#include "foundation/sound/SoundEventType.h"

#include <string>

namespace Quarn::Pellando {

/// A game setting has been applied.
struct UserPreferenceSignal {
    GameSettingType type = {};
    bool value = false;
};

// Picks its target by `SoundEventType`, whereas `UserPreferenceSignal` goes by game setting.
struct SetAudioStateSignal {
    bool state = false;
    SoundEventType soundType = {};
};

struct UserConsentReceivedSignal {};

struct AppleSyncChangedSignal {
    bool isSync = false;
    std::string appleId;
};

struct AppleSyncChangeButtonClickedSignal {
    bool isSync = false;
};

}  // namespace Quarn::Pellando
