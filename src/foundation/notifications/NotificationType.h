#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// All lives are back; the first life is back; the daily reminder; a notice for trying things by hand.
ENGINE_DEFINE_ENUM(NotificationType, HealthRestored, LifeRestored, DaySkipped, PlayTrigger);

}  // namespace Quarn::Pellando
