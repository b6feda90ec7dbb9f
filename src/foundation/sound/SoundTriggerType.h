#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// What changes a running loop: the build stages of the locations, and the last seconds of a level.
ENGINE_DEFINE_ENUM(SoundTriggerType, None, Castle, CastleTowers, CastleFlagsTop, CastleBridge, PlayRoomBilliard,
                   PlayRoomDevices, ReceptionClock, ReceptionDetails, YardBalcony, YardFountain, FiveSecondLeft);

}  // namespace Quarn::Pellando
