#pragma once

namespace Quarn::Pellando {

/// The floor of the tray.
struct GroundTag {};

/// A spawned unit that has not touched the ground yet.
struct FirstTimeGroundingComponent {};

/// The unit has touched the ground.
struct GroundUnitCollisionEventComponent {};

}  // namespace Quarn::Pellando
