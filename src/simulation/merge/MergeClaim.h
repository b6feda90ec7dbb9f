#pragma once

#include "engine/ecs/EntityStore.h"

namespace Quarn::Pellando {

/// The unit belongs to a merge, by contact or automatic, and to no other for the rest of its life.
struct MergingTag {};

/// Whether these are two live units of one mergeable rank that no merge has claimed.
bool AreFreeTwins(Engine::EntityStore& store, Engine::Entity first, Engine::Entity second);

/// Claims both units for one merge, at once; or, unless they are free twins, neither.
bool TryClaimForMerge(Engine::EntityStore& store, Engine::Entity first, Engine::Entity second);

}  // namespace Quarn::Pellando
