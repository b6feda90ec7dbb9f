#pragma once

namespace Quarn::Pellando {

/// The unit whose making wins the level.
struct FinalUnitTag {};

/// The final unit's flight to its showcase pose has begun.
struct FinalUnitStartMoveTag {};

/// The sound of that flight is still to be announced.
struct FinalUnitStartMoveSoundTag {};

}  // namespace Quarn::Pellando
