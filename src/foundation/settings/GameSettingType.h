#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

enum class GameSettingType { AudioSfx, AudioMusic, Vibrations, PushNotification };
ENGINE_ENUM(GameSettingType, AudioSfx, AudioMusic, Vibrations, PushNotification);

}  // namespace Quarn::Pellando
