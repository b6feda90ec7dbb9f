/*
 * Links each new unit to a free twin, and finds two free twins on demand. PairFindingSystem stores
 * the links; TryFindFreePair starts from them but passes each one through AreFreeTwins, as a link
 * is not updated when its partner is claimed.
 */
#include "simulation/hints/Pairs.h"

#include "engine/ecs/World.h"
#include "simulation/merge/MergeClaim.h"

namespace Quarn::Pellando {

using Engine::Entity;

namespace {

std::optional<Entity> TryFindFreeTwin(Engine::EntityStore& store, Entity unit) {
    for (const Entity other : store.Find(Engine::With<SharedUnitComponentData>())) {
        if (AreFreeTwins(store, unit, other)) {
            return other;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<UnitPair> TryFindFreePair(Engine::EntityStore& store) {
    // Of any two twins the younger one has been paired, so looking at paired units misses nothing.
    for (const Entity unit : store.Find(Engine::With<PairComponent>().Without<MergingTag>())) {
        const Entity partner = store.Get<PairComponent>(unit).pairEntity;
        if (AreFreeTwins(store, unit, partner)) {
            return UnitPair{unit, partner};
        }
        // The stored partner is taken or gone, so any other free unit of the same rank will do.
        if (const auto twin = TryFindFreeTwin(store, unit)) {
            return UnitPair{unit, *twin};
        }
    }
    return std::nullopt;
}

void PairFindingSystem::OnUpdate() {
    Engine::World& world = GetWorld();
    newcomers.ForEach([&](Entity unit, const SharedUnitComponentData&) {
        // The scan covers older units too, so the twin may already carry PairComponent or
        // NonPairComponent.
        if (const auto twin = TryFindFreeTwin(world, unit)) {
            world.Add(unit, PairComponent{*twin});
            world.Add(*twin, PairComponent{unit});
        } else {
            // Takes the unit out of the newcomers query, so it is not searched for again on every
            // update. A twin that appears later links both.
            world.Add<NonPairComponent>(unit);
        }
    });
}

}  // namespace Quarn::Pellando
