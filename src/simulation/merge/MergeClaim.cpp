/*
 * Decides whether two units may merge, and tags both as claimed. TryClaimForMerge adds the tags
 * directly instead of queueing them, so the next check already sees them and a unit cannot enter
 * two merges.
 */
#include "simulation/merge/MergeClaim.h"

#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

bool AreFreeTwins(Engine::EntityStore& store, Engine::Entity first, Engine::Entity second) {
    const auto* firstUnit = store.TryGet<UnitComponentData>(first);
    const auto* secondUnit = store.TryGet<UnitComponentData>(second);
    // Both pointers are tested before they are read, and CanMerge is asked of one unit only
    // because the ranks are equal by then.
    return first != second && firstUnit && secondUnit && firstUnit->rankID == secondUnit->rankID &&
           firstUnit->CanMerge() && !store.Has<MergingTag>(first) && !store.Has<MergingTag>(second);
}

bool TryClaimForMerge(Engine::EntityStore& store, Engine::Entity first, Engine::Entity second) {
    if (!AreFreeTwins(store, first, second)) {
        return false;
    }
    store.Add<MergingTag>(first);
    store.Add<MergingTag>(second);
    return true;
}

}  // namespace Quarn::Pellando
