#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// All lives are back; the first life is back; the daily reminder; a notice for trying things by hand.
enum class NotificationType { HealthRestored, LifeRestored, DaySkipped, PlayTrigger };
ENGINE_ENUM(NotificationType, HealthRestored, LifeRestored, DaySkipped, PlayTrigger);

}  // namespace Quarn::Pellando
