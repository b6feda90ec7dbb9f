#pragma once

#include "engine/ecs/System.h"
#include "simulation/units/UnitComponents.h"

#include <optional>

namespace Quarn::Pellando {

/// The twin a unit was paired with. That twin may have been claimed or merged away since.
struct PairComponent {
    Engine::Entity pairEntity;
};

/// The unit had no twin when it appeared.
struct NonPairComponent {};

struct UnitPair {
    Engine::Entity first;
    Engine::Entity second;
};

/// Two twins that are free to merge, whenever the board has any. Paired units are kept together where possible.
std::optional<UnitPair> TryFindFreePair(Engine::EntityStore& store);

/// Looks for a twin for every new unit.
class PairFindingSystem : public Engine::System {
    void OnUpdate() override;
    Query<SharedUnitComponentData> newcomers{*this, Engine::Without<PairComponent, NonPairComponent>()};
};

}  // namespace Quarn::Pellando
