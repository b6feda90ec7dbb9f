/*
 * Lists the settings that `UserPreferenceSignal` reports with an on/off value.
 */
#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(GameSettingType, AudioSfx, AudioMusic, Vibrations, PushNotification);

}  // namespace Quarn::Pellando
